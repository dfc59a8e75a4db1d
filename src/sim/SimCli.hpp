#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace hop {

// The headless runner's command line. Exit codes: 0 done, 1 the work failed
// (a level would not load, a key is missing), 2 bad arguments.
class SimCli {
public:
    static int Main(const std::vector<std::string>& args, FILE* out, FILE* err);

private:
    static int Settings(const std::vector<std::string>& args, size_t at, const std::string& dataDir, FILE* out,
                        FILE* err);
};

}  // namespace hop
