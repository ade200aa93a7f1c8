// Library headers that most tests need.
#include <chrono>
#include <coroutine>
#include <filesystem>
#include <ranges>
#include <span>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <gmock/gmock.h>
