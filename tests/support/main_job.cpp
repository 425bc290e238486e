#include "tests/support/main_job.h"

#include <filesystem>
#include <fstream>
#include <sstream>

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

Run RunCallScript(const std::string& root, const std::string& script) {
    const std::string build = tree::Build();
    return RunCommand("RAZORA_ROOT=" + root + " " + build + "/bin/razora-vm --lib " + build + "/lib " + script + " 2>&1");
}

std::string MainJobSection(const std::string& name) {
    std::ifstream in(std::string(tree::Source()) + "/vm/samples/main.calls");
    std::string section;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "# -- " + name + " --") inside = true;
        if (inside) section += line + "\n";
        if (line == "# -- end of " + name + " --") inside = false;
    }
    return section;
}

}  // namespace judge
