// What the VM answers to a component's Execution calls: its settings
// (3053 with the setting's number) and the notice 3052 a component sends
// when it is unloaded with its link still open. Tests change both.
#pragma once
#include <cstdint>

namespace vm {

// The VM's answers to 3053, by setting number (1, 2, 3, 4, 5, 7, 8).
void SetVMSettingAnswer(uint32_t setting, uintptr_t answer);
uintptr_t VMSettingAnswer(uint32_t setting);
void ResetVMSettingAnswers();

// Every call a component made to the VM's Execution, counted by code.
uint32_t VMExecutionCalls(uint32_t code);
void ResetVMExecutionCalls();

// The VM's own Execution (exported by name from the VM's library).
uintptr_t AnswerVMExecution(uint32_t code, uintptr_t arg);

}  // namespace vm
