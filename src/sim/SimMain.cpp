// hopscape-sim: the game without a window, for tests and tools.
#include <cstdio>
#include <string>
#include <vector>

#include "sim/SimCli.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return hop::SimCli::Main(args, stdout, stderr);
}
