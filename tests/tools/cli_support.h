/*
 * A test holds one TempFolder, writes fixtures into it and passes their paths to run(), which
 * starts the program through the shell and hands back exit code and both streams. The folder goes
 * with the object, so its paths must not outlive it.
 */
#pragma once
// Running the built tokokupuro-cli from a test: its path comes from the build
// (TOKOKUPURO_CLI_PATH), fixtures go to a fresh folder under the system's temporary folder.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TempFolder {
 public:
  TempFolder() {
    static int counter = 0;
    // The process id keeps test processes running side by side apart, the counter the folders
    // within one: -0, then -1.
    path_ = std::filesystem::temp_directory_path() /
            ("tokokupuro-cli-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  // A copy's destructor would delete the folder under the original.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  std::string write(const std::string& name, const std::string& content) const {
    const auto file = path_ / name;
    // The temporary stream closes at this statement's end, so the content is written before the
    // path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
  }

  // Runs the program with `args` (already quoted where needed).
  CliRun run(const std::string& args) const {
    // popen's pipe carries standard output alone; each run replaces this file.
    const auto errFile = path_ / "stderr.txt";
    const std::string command = std::string(TOKOKUPURO_CLI_PATH) + " " + args + " 2>" + errFile.string();
    CliRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status, not the exit code: on Linux exit 2 arrives as 512.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readWholeFile(errFile);
    return result;
  }

 private:
  std::filesystem::path path_;
};
