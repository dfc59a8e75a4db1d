/*
 * Lets a test drive LevelRunner with files it writes itself and inspect the outcome. Map writes
 * the input script and fills the options, Run executes them and captures both output streams, and
 * Trace parses the trace from the path in those options. The folder goes with the fixture, so a
 * trace must be read within the test.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim/LevelRunner.hpp"

namespace hop::test {

// Runs the headless runner in this process, in a scratch folder of its own,
// and keeps what it printed and traced.
class RunnerFixture : public ::testing::Test {
protected:
    RunnerFixture() {
        // The process id and the test name together keep tests running in parallel processes out
        // of each other's folders.
        dir =
            std::filesystem::temp_directory_path() / ("hopscape-run-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    ~RunnerFixture() override { std::filesystem::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string p = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the text is flushed before
        // the path is handed out.
        std::ofstream(p) << text;
        return p;
    }
    int Run(const RunOptions& o) {
        FILE* out = std::tmpfile();
        FILE* err = std::tmpfile();
        const int rc = LevelRunner::Run(o, out, err);
        stdoutText = Read(out);
        stderrText = Read(err);
        return rc;
    }
    static std::vector<nlohmann::json> Trace(const std::string& path) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(path);
        for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
        return lines;
    }
    // A map of the test data folder, the input script and a trace file.
    RunOptions Map(const std::string& map, const std::string& input, long steps) {
        RunOptions o;
        o.level = std::string(HOPSCAPE_TEST_DATA) + "/levels/" + map;
        if (!input.empty()) o.input = Write("input.txt", input);
        o.steps = steps;
        o.trace = (dir / "trace.jsonl").string();
        return o;
    }

    std::filesystem::path dir;
    std::string stdoutText, stderrText;

private:
    static std::string Read(FILE* f) {
        std::string s;
        // Writing left the position at the end of the output; without the rewind nothing would be
        // read back.
        std::rewind(f);
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        std::fclose(f);
        return s;
    }
};

}  // namespace hop::test
