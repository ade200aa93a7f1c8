#pragma once

namespace kestrune {

/// Pays the price in cash, takes the car out of the garage and saves. The player then has to choose another.
void SellCurrentCar(int price);

}  // namespace kestrune
