#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::bake {

std::string trimmed(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string> wordsOf(std::string_view text);

std::string replaced(std::string text, std::string_view from, std::string_view to);

/// The finite number that the whole text spells, if it does.
std::optional<double> numberFrom(std::string_view text);

std::string escapedXml(std::string_view text);

/// As a JSON string, with its quotes.
std::string quotedJson(std::string_view text);

} // namespace kestrune::bake
