#pragma once

#include <string>

#include <fmt/format.h>

/// Stretches of play that many tests begin with, in the driver's language.
namespace kestrune::Scripts {

/// From the first screen to the home screen.
inline constexpr char PlayAsGuest[] = R"(tap "Play As Guest"
expect "Buy New Car"
expect "Horsepower"
)";

/// From the first screen to the body paint page of a new truck, whose body paint is bought.
inline const std::string PaintANewTruck = std::string(PlayAsGuest) + R"play(tap "DEALERSHIP"
tap "TRUCKS"
tap "Buy With Cash"
expect "Vehicle (New Car)"
grant CA 5000
tap "PaintIcon"
tap "PaintBodyIcon"
tap "Purchase"
)play";

/// On the garage's car page: the classes paged back to No Time, whose tech card is bought. Each press is its own tap,
/// since a count after a label picks the Nth button of that name.
inline constexpr char BuyNoTimeTechCard[] = R"play(tap "SmallLeft"
tap "SmallLeft"
tap "SmallLeft"
tap "SmallLeft"
expect "No Time (N/T)"
tap "Tech Card - $500"
)play";

/// Types into the page's Nth input field.
inline std::string Fill(int field, std::string_view text) {
    return fmt::format("tap \"AccountTextField\" {}\ntype \"{}\"\n", field, text);
}

inline constexpr char Password[] = "holeshot";

/// On the registration form.
inline std::string SubmitRegistration(const std::string& userName) {
    return Fill(1, userName + "@example.com") + Fill(2, userName) + Fill(3, Password) + Fill(4, Password) +
           "tap \"Create Account\"\n";
}

/// From the first screen to the home screen of a new account, whose display name is its user name.
inline std::string CreateAccount(const std::string& name) {
    return "tap \"Create Account\"\n" + SubmitRegistration(name) + "expect \"Current Name :\" 600\n" + Fill(1, name) +
           "tap \"Change Display Name\"\nexpect \"Display name updated:\"\ntap \"Done\"\nexpect \"Welcome Back!\"\n";
}

}  // namespace kestrune::Scripts
