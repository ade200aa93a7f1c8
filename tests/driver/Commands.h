#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

class Driver;

/// Cuts a line at blanks. A word in double quotes may hold blanks, \" and \n; "#" starts a comment.
std::vector<std::string> SplitWords(std::string_view line);

/// Runs one line of a script, and throws if it fails.
void RunCommand(Driver& driver, std::string_view line);

/// The script language, a line a command.
std::string DescribeCommands();

}  // namespace kestrune
