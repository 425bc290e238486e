// Where the tests find the trees: the environment ctest gives them, else the
// folders this build was configured with, so a test program also runs by hand.
#pragma once

namespace tree {

const char* Build();   // RAZORA_BUILD: the build tree
const char* Source();  // RAZORA_SOURCE: the source tree
const char* Python();  // RAZORA_PYTHON: the judges' interpreter

}  // namespace tree
