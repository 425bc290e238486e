// The registry's answers on several threads: each thread keeps its own last
// name, and a component's going reaches the answers another thread kept.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "vm/binding/component_binding.h"
#include "vm/compile_services/name_registry.h"

namespace {

TEST(NameRegistryThreads, ALastNameKeptOnOneThreadFollowsAnUnloadOnAnother) {
    cabi::VMNameRegistry* registry = vm::NameRegistry();
    std::string error;
    auto binding = vm::ComponentBinding::Load(u"Tabulon.DLL", vm::BindOptions{}, &error);
    ASSERT_NE(binding, nullptr) << error;

    std::promise<void> kept, unloaded;
    std::future<void> unloadedSeen = unloaded.get_future();
    const cabi::RegistryRecord unset{};
    const cabi::RegistryRecord* before = nullptr;
    const cabi::RegistryRecord* after = &unset;
    std::thread worker([&] {
        before = registry->FindFunction(u"iImprimeEtat");
        kept.set_value();
        unloadedSeen.wait();
        after = registry->FindFunction(u"iImprimeEtat");
    });
    kept.get_future().wait();
    binding->Unload();
    unloaded.set_value();
    worker.join();
    EXPECT_NE(before, nullptr);
    EXPECT_EQ(after, nullptr);
}

TEST(NameRegistryThreads, ThreadsLookingUpOtherNamesGetTheirOwnAnswers) {
    cabi::VMNameRegistry* registry = vm::NameRegistry();
    const cabi::RegistryRecord* add = registry->FindFunction(u"TableauAjoute");
    const cabi::RegistryRecord* code = registry->FindFunction(u"ExecuteCode");
    ASSERT_NE(add, nullptr);
    ASSERT_NE(code, nullptr);
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                const bool first = (i + t) % 2 == 0;
                const cabi::RegistryRecord* found = registry->FindFunction(first ? u"TableauAjoute" : u"ExecuteCode");
                if (found != (first ? add : code) || registry->FindConstant(u"TableauAjoute")) ++wrong[t];
            }
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(wrong[t], 0) << t;
}

}  // namespace
