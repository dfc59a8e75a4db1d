#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace hop::test {

// Runs the built hopscape-sim with `args`; returns its exit code and keeps
// its standard output.
inline int RunSim(const std::string& args, std::string& out) {
    out.clear();
    FILE* p = ::popen((std::string(HOPSCAPE_SIM_PATH) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace hop::test
