// The VM's window engine: headless windows opened from the descriptions
// of a component's window resource, their element models, the calls the
// component's window code makes on them, and a scripted user who acts on
// each window while it runs modally. The object library's "QNE_*" entry
// points and the gate's element operations come here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "abi/value_cell.h"
#include "abi/window_engine.h"

namespace vm {

uint32_t OpenEngineWindow(cabi::WindowEngineRecord* record, const char16_t* command, void* parent);
void* EngineWindowHandle(const char16_t* alias);
uint32_t RunEngineWindow(const char16_t* alias);

cabi::WindowEventInterface* EngineEventInterface();
uint32_t FindEngineElement(const char16_t* name, uint32_t parentId);
// A new interface of the window `id`, released by the caller; null for
// any other id.
cabi::WindowElementInterface* NewEngineElementInterface(uint32_t id);
uint32_t GetEngineElementValue(cabi::ValueCell* out, uint32_t id);
// Property 1 of an element is its text; a window's properties are noted.
uint32_t SetEngineElementValue(uint32_t id, uint32_t property, const cabi::ValueCell& value);

// An element call (family, function) with its arguments, the first the
// element's path "alias.element"; the answer goes into `result` when given.
void CallEngineElement(uint32_t family, uint32_t function, const std::vector<cabi::ValueCell*>& arguments,
                       cabi::ValueCell* result);

// Tests: what the user does in the next run of the window `name`, one
// step a line:
//   type ELEMENT TEXT    the element's text becomes TEXT
//   pick ELEMENT ROW     the element's selected row becomes ROW
//                        (both give the element the focus first: its
//                        event 1 goes to the component)
//   press ELEMENT CODE   the element's event CODE goes to the component
//   wait ELEMENT TEXT    the user waits until the element's text holds
//                        TEXT (at most a minute), as the component sets
//                        it from any thread
//   close                the user closes the window
// After the last step the window runs until it is closed (at most a
// minute, then the user closes it).
void SetWindowScript(const std::u16string& name, const std::u16string& script);
// The calls and events of the last run of the window `name`, one a line.
std::vector<std::u16string> LastWindowLog(const std::u16string& name);
// Closes and destroys a window that is not running (opened without a
// modal run); 0 when no window has that alias.
uint32_t CloseEngineWindow(const char16_t* alias);
int32_t OpenEngineWindowCount();
void ResetWindowEngine();

}  // namespace vm
