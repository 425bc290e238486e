/*
 * Holds the table of removed functions and finds a row by either of its names. The search is a
 * scan from the first row, so the first match wins, and the row found carries the error code to
 * report and any replacement. A pointer to the static row is returned, so there is nothing to
 * free.
 */
#include "compiler/codegen/removed_functions.h"

#include "compiler/codegen/error_table.h"
#include "frame/text/xstring.h"

namespace compiler {

// The error code goes with the kind of row: the two DLL calls carry kSixteenBitCall, InfoObjet
// kFunctionRemovedToo, and HConnecteOLEDB, the one row with replacement names, kFunctionReplaced.
// A function with one name in both languages repeats it, since the search reads both columns.
const RemovedFunction kRemovedFunctions[] = {
    {u"TrameImage", u"ImageFrame", error::kFunctionRemoved, nullptr, nullptr},
    {u"iHauteurMemo", u"iHauteurMemo", error::kFunctionRemoved, nullptr, nullptr},
    {u"odColName", u"odColName", error::kFunctionRemoved, nullptr, nullptr},
    {u"odColSize", u"odColSize", error::kFunctionRemoved, nullptr, nullptr},
    {u"odColType", u"odColType", error::kFunctionRemoved, nullptr, nullptr},
    {u"odColumn", u"odColumn", error::kFunctionRemoved, nullptr, nullptr},
    {u"odColumns", u"odColumns", error::kFunctionRemoved, nullptr, nullptr},
    {u"odConnect", u"odConnect", error::kFunctionRemoved, nullptr, nullptr},
    {u"odDataSource", u"odDataSource", error::kFunctionRemoved, nullptr, nullptr},
    {u"odDisconnect", u"odDisconnect", error::kFunctionRemoved, nullptr, nullptr},
    {u"odEndSQL", u"odEndSQL", error::kFunctionRemoved, nullptr, nullptr},
    {u"odErr", u"odErr", error::kFunctionRemoved, nullptr, nullptr},
    {u"odErrMsg", u"odErrMsg", error::kFunctionRemoved, nullptr, nullptr},
    {u"odExecSQL", u"odExecSQL", error::kFunctionRemoved, nullptr, nullptr},
    {u"odFetchNext", u"odFetchNext", error::kFunctionRemoved, nullptr, nullptr},
    {u"odNumCol", u"odNumCol", error::kFunctionRemoved, nullptr, nullptr},
    {u"odTable", u"odTable", error::kFunctionRemoved, nullptr, nullptr},
    {u"odValChar", u"odValChar", error::kFunctionRemoved, nullptr, nullptr},
    {u"odValLine", u"odValLine", error::kFunctionRemoved, nullptr, nullptr},
    {u"HValCle", u"HValKey", error::kFunctionRemoved, nullptr, nullptr},
    {u"HReplace", u"HReplace", error::kFunctionRemoved, nullptr, nullptr},
    {u"DDEServeur", u"DDEServer", error::kFunctionRemoved, nullptr, nullptr},
    {u"VBXEnvoie", u"VBXSend", error::kFunctionRemoved, nullptr, nullptr},
    {u"VBXEv\u00e9nement", u"VBXEvent", error::kFunctionRemoved, nullptr, nullptr},
    {u"VBXR\u00e9cup\u00e8re", u"VBXRetrieve", error::kFunctionRemoved, nullptr, nullptr},
    {u"OLEEx\u00e9cute", u"OLEExecute", error::kFunctionRemoved, nullptr, nullptr},
    {u"InfoObjet", u"InfoObjet", error::kFunctionRemovedToo, nullptr, nullptr},
    {u"AppelDllLong", u"CallDLLLong", error::kSixteenBitCall, nullptr, nullptr},
    {u"AppelDll", u"CallDLL", error::kSixteenBitCall, nullptr, nullptr},
    {u"HConnecteOLEDB", u"HOLEDBConnect", error::kFunctionReplaced, u"HConnecte", u"HConnect"},
};

// Taken from the array's size, so added rows are counted; the table has no end row.
const uint32_t kRemovedFunctionCount = sizeof(kRemovedFunctions) / sizeof(kRemovedFunctions[0]);

const RemovedFunction* FindRemovedFunction(const char16_t* name) {
    if (!name) return nullptr;
    const CXString wanted(name);
    // For example "calldll" passes over the AppelDllLong row and matches the English name of the
    // next one.
    for (const RemovedFunction& row : kRemovedFunctions)
        if (wanted.EqualsNoCaseText(row.french) || wanted.EqualsNoCaseText(row.english)) return &row;
    return nullptr;
}

}  // namespace compiler
