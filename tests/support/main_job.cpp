#include "tests/support/main_job.h"

#include <filesystem>

#include "tests/support/tree_paths.h"

namespace judge {

Run RunMainJob(const std::string& root, const std::string& options, const std::string& environment) {
    const std::string build = tree::Build();
    const std::string device = root.empty() ? std::filesystem::path(build).parent_path().string() + "/out" : root;
    if (!root.empty()) std::filesystem::remove_all(root);
    RunCommand(std::string(tree::Source()) + "/scripts/main-root " + build + " " + device);
    return RunCommand(environment + " RAZORA_ROOT=" + root + " RAZORA_PORTS='COM3:=\\\\COM3.prn' " + build +
                      "/bin/razora-vm --lib " + build + "/lib " + options + tree::Source() +
                      "/vm/samples/main.calls 2>&1");
}

}  // namespace judge
