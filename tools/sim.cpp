// Runs the game headless from a scenario file and prints what it asks to see, one JSON line per
// frame. The format is in tools/README.md.
#include "harness/scenario.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: sim SCENARIO_FILE   (- reads the scenario from standard input)\n";
        return 2;
    }
    std::string name = argv[1];
    std::stringstream text;
    if (name == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(name);
        if (!in) {
            std::cerr << name << ": cannot be read\n";
            return 2;
        }
        text << in.rdbuf();
    }
    harness::Parsed parsed = harness::parse(text.str());
    if (!parsed.scenario) {
        std::cerr << name << ": " << parsed.error << '\n';
        return 2;
    }
    std::stringstream problems;
    int code = harness::run(*parsed.scenario, std::cout, problems);
    std::string line;
    while (std::getline(problems, line)) std::cerr << name << ": " << line << '\n';
    return code;
}
