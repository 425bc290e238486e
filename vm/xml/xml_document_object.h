// The VM's "XMLDoc" object on libxml2.
#pragma once

namespace cabi {
class VMXmlDocument;
}

namespace vm {

cabi::VMXmlDocument* NewXmlDocument();

}  // namespace vm
