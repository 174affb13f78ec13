#pragma once

#include <string>
#include <vector>

namespace kestrune::bake {

/// A line of a source file. Line 0 stands for the whole file.
struct Place {
    std::string file;
    int line = 0;

    /// "file:line", as editors expect it.
    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// What is wrong with the sources. Any problem fails the bake, after all the others have been found too.
class Problems {
public:
    /// Returns false, so that a check can end with `return problems.add(...)`. A repeated problem is listed once.
    bool add(const Place& place, const std::string& reason);
    void add(const Problems& others);

    bool empty() const { return mLines.empty(); }
    /// "file:line: error: reason" for each.
    const std::vector<std::string>& lines() const { return mLines; }

private:
    void addLine(const std::string& line);

    std::vector<std::string> mLines;
};

} // namespace kestrune::bake
