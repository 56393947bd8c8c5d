#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>

namespace tests::inline support {

// A small memory file system (64 KiB unless told) mounted for the test, or nothing where mounting
// is not allowed.
class TinyFileSystem {
  public:
    explicit TinyFileSystem(const std::filesystem::path& at, const std::string& size = "64k")
        : at_(at) {
        std::filesystem::create_directories(at_);
        mounted_ = mount("tmpfs", at_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~TinyFileSystem() {
        if (mounted_) {
            umount2(at_.c_str(), MNT_DETACH);
        }
    }
    bool mounted() const { return mounted_; }
    // Writes a file until the file system has no room left.
    void Fill() const {
        std::ofstream filler(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }
    bool MakeReadOnly() const {
        return mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

} // namespace tests::inline support
