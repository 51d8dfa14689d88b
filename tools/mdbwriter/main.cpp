// vornel-mdbwriter [-D NAME=VALUE]... DESCRIPTION.txt OUT.mdb
// Writes the database a description names; -D fills in @NAME@ first, so a
// description can hold paths that are only known at build time.
#include "mdbwriter/jetwriter.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

// Binary mode keeps the line ends as they are in the file.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Names are filled in one after another in the map's sorted order, so a value may hold the
// placeholder of a later name but not of an earlier one: with A=@B@ and B=x, "@A@" becomes "x".
std::string substitute(std::string text, const std::map<std::string, std::string> &definitions)
{
    for (const auto &[name, value] : definitions) {
        const std::string placeholder = "@" + name + "@";
        // The search resumes behind the inserted value; a value that holds its own placeholder
        // would otherwise be replaced forever.
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    // A placeholder left over would end up in the database as text.
    std::smatch left;
    // Directives such as "@table X" do not match, as a blank comes before any second @. Cell text
    // like "a@b@c" does, and is refused.
    if (std::regex_search(text, left, std::regex("@[A-Za-z_][A-Za-z0-9_]*@")))
        throw std::runtime_error("no value for " + left.str() + " (give it with -D)");
    return text;
}

constexpr const char *Usage = "usage: vornel-mdbwriter [-D NAME=VALUE]... DESCRIPTION.txt OUT.mdb\n"
                              "Writes the database DESCRIPTION.txt describes; -D fills in @NAME@ first.\n";

int usage()
{
    std::cerr << Usage;
    return 2;
}

} // namespace

// Returns 0 on success or for help, 1 when reading, parsing or writing fails, and 2 for a wrong
// command line.
int main(int argc, char **argv)
{
    std::map<std::string, std::string> definitions;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::cout << Usage;
            return 0;
        }
        // Takes both "-D NAME=VALUE" and "-DNAME=VALUE".
        if (argument == "-D" || (argument.starts_with("-D") && argument.size() > 2)) {
            if (argument == "-D") {
                if (++i == argc)
                    return usage();
                argument = argv[i];
            } else {
                argument = argument.substr(2);
            }
            // Splits at the first equals sign, so a value may contain more of them or be empty; a
            // repeated name keeps its last value.
            const auto equals = argument.find('=');
            if (equals == std::string::npos || equals == 0)
                return usage();
            definitions[argument.substr(0, equals)] = argument.substr(equals + 1);
        } else if (argument.starts_with("-") && argument.size() > 1) {
            return usage();
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2)
        return usage();
    try {
        // Parsing finishes before the output path is used, so a bad description leaves an existing
        // output file as it was.
        const auto description = jetwriter::parseDescription(substitute(readFile(paths[0]), definitions));
        jetwriter::writeDatabase(description, paths[1]);
    } catch (const std::exception &error) {
        std::cerr << "vornel-mdbwriter: " << paths[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
