// The registry's answers on several threads: each thread keeps its own last
// name, a component's going reaches the answers another thread kept, and its
// coming reaches threads that asked for its names before it came.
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

TEST(NameRegistryThreads, AComponentRegisteredOnOneThreadIsFoundOnOthersThatAskedBefore) {
    static const cabi::ScriptFunctionRecord functions[] = {{"ZqvFonction", "ZqvFunction", 0, 0x00620001, nullptr}};
    vm::ComponentTables tables;
    tables.number = 98;
    tables.functions = functions;
    tables.functionCount = 1;
    cabi::VMNameRegistry* registry = vm::NameRegistry();
    std::promise<void> registered;
    std::shared_future<void> registeredSeen = registered.get_future().share();
    std::vector<std::thread> threads;
    std::vector<int> missed(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Before or while it registers, either answer; once it has, the row.
            for (int i = 0; i < 500; ++i) {
                const cabi::RegistryRecord* found = registry->FindFunction(u"ZQVFUNCTION");
                if (found && found->entries[0] != &functions[0]) ++missed[t];
            }
            registeredSeen.wait();
            const cabi::RegistryRecord* found = registry->FindFunction(u"zqvfonction");
            if (!found || found->entries[0] != &functions[0]) ++missed[t];
        });
    vm::RegisterComponentNames(tables);
    registered.set_value();
    for (std::thread& thread : threads) thread.join();
    vm::UnregisterComponentNames(98);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(missed[t], 0) << t;
}

}  // namespace
