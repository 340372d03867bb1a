#include "tests/e2e/zone_namespace.h"

namespace kronvel::e2e {

namespace fs = std::filesystem;

// The namespace is kept by a bind mount of its handle, which must lie on a mount of private
// propagation: the directory bound over itself and made private.
ZoneNamespace::ZoneNamespace(const fs::path& where, const std::string& zone) : directory(where) {
    fs::create_directories(directory);
    const std::string dir = directory.string(), file = handle.string();
    int status = -1;
    why = Shell("{ mount --bind " + dir + " " + dir + " && mount --make-private " + dir +
                    " && touch " + file + " && unshare --mount=" + file +
                    " --propagation private true; } 2>&1",
                &status);
    ready = status == 0 && SetZone(zone);
}

ZoneNamespace::~ZoneNamespace() {
    Shell("umount " + handle.string() + " 2>/dev/null; umount " + directory.string() +
          " 2>/dev/null");
}

bool ZoneNamespace::SetZone(const std::string& zone) {
    int status = -1;
    why = Shell("nsenter --mount=" + handle.string() + " sh -c 'mount --bind /usr/share/zoneinfo/" +
                    zone + " \"$(readlink -f /etc/localtime)\"' 2>&1",
                &status);
    return status == 0;
}

Program ZoneNamespace::Inside(Program program, const fs::path& startDir) const {
    program.Command.insert(
        program.Command.begin(),
        {"/usr/bin/nsenter", "--mount=" + handle.string(), "--wd=" + startDir.string()});
    program.Unset.push_back("TZ");
    return program;
}

} // namespace kronvel::e2e
