// TypeReadFactory: what a type reader asks of its caller, in the order the
// reader uses it: new descriptions, classes and structures found by name,
// and the answer to a code or a name it cannot resolve.
#pragma once
#include <cstdint>

class CXMemoryStream;

namespace compiler {

class ArrayDescription;
class AssocArrayDescription;
class SymbolTable;
class TypeDescription;

// A .NET class that a type refers to by name; the type does not count it.
class DotNetClass {
public:
    virtual const char16_t* ClassName() const = 0;

protected:
    ~DotNetClass() = default;
};

class TypeReadFactory {
public:
    virtual ArrayDescription* CreateArray(bool dynamic) = 0;
    virtual SymbolTable* FindStructure(const char16_t* name) = 0;
    virtual SymbolTable* CreateStructureScope() = 0;
    virtual DotNetClass* FindDotNetClass(const char16_t* name) = 0;
    // A code (argument null) or a name that the reader could not resolve;
    // the answer becomes the read's.
    virtual bool ReportUnknown(uint16_t code, const char16_t* argument) = 0;
    // A length-prefixed structure form, up to `blockEnd`.
    virtual SymbolTable* ReadPrefixedStructure(uint16_t code, CXMemoryStream& stream, uint32_t flags,
                                               uint32_t blockEnd) = 0;
    // The whole structure, read with flags bit 2.
    virtual SymbolTable* ReadWholeStructure(uint16_t code, CXMemoryStream& stream, uint32_t flags) = 0;
    virtual AssocArrayDescription* CreateAssocArray() = 0;

protected:
    ~TypeReadFactory() = default;
};

}  // namespace compiler
