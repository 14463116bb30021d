#include "targetfolder.h"

#include <mutex>

namespace unz {

namespace {

std::mutex factoryMutex;
TargetFolderFactory& factory() {
    static TargetFolderFactory installed;
    return installed;
}

} // namespace

std::unique_ptr<TargetFolder> makeTargetFolder() {
    TargetFolderFactory make;
    {
        const std::lock_guard lock(factoryMutex);
        make = factory();
    }
    return make ? make() : platformTargetFolder();
}

void setTargetFolderFactory(TargetFolderFactory f) {
    const std::lock_guard lock(factoryMutex);
    factory() = std::move(f);
}

} // namespace unz
