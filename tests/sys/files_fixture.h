#pragma once
// A fresh temporary folder per test, and a small tmpfs for full-disk cases where the test
// may mount one.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "files-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (mounted_) ::umount(fullDisk().c_str());
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  void writeText(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }

  std::string readText(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // A 64 KiB tmpfs at `full/`; false (and the test is skipped) where mounting is not allowed.
  bool mountFullDisk() {
    fs::create_directory(fullDisk());
    mounted_ = ::mount("tmpfs", fullDisk().c_str(), "tmpfs", 0, "size=64k") == 0;
    return mounted_;
  }
  std::string fullDisk() const { return path("full"); }

  // Names in the folder, temporary files included, to show that nothing was left behind.
  std::vector<std::string> entries(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  bool mounted_ = false;
};
