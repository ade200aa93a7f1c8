#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace kestrune {

/// A tile of the dealership's first page, and the models behind it.
struct Category {
    const char* screen;
    const char* caption;
    const char* picture;  ///< a style
    int column;           ///< 0 to 4
    /// In shares of the screen.
    Rect frame, pictureFrame;
    std::vector<int> models;  ///< in the order of the arrows
};

namespace Catalogue {

std::span<const Category> Categories();

/// What a category's screen or the sale's screen offers now. Any other screen has no list.
std::vector<int> ModelsOf(std::string_view screen);

/// Hidden models stay out of the categories until `ShowAll`.
void Hide(std::span<const int> models);
void ShowAll();

}  // namespace Catalogue

}  // namespace kestrune
