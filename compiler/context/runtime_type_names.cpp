/*
 * Maps the built-in type spellings to type codes by a plain walk through one table.
 */
#include "compiler/context/runtime_type_names.h"

#include "compiler/symbols/name_folding.h"

namespace compiler {

// Several spellings share a code, so a code does not lead back to one name. No row may use 0,
// which RuntimeTypeCode returns for an unknown name.
const RuntimeTypeName kRuntimeTypeNames[] = {
    {u"Heure", 25},       {u"Heures", 25},      {u"Time", 25},
    {u"Date", 24},        {u"Dates", 24},
    {u"DateHeure", 26},   {u"DateHeures", 26},  {u"DateTime", 26},
    {u"Durée", 27},       {u"Durées", 27},      {u"Duration", 27},
    {u"Variant", 31},     {u"Variants", 31},
    {u"Source", 20},      {u"Sources", 20},     {u"Données", 20},     {u"Data", 20},
    {u"Description", 52}, {u"Descriptions", 52},
    {u"Fichier", 53},     {u"File", 53},
    {u"Rubrique", 54},    {u"Item", 54},
    {u"Liaison", 55},     {u"Link", 55},
    {u"Police", 65},      {u"Polices", 65},     {u"Font", 65},
    {u"Connexion", 70},   {u"Connection", 70},  {u"Connexions", 70},  {u"Connections", 70},
    {u"Buffer", 28},      {u"Buffers", 28},
};

const uint32_t kRuntimeTypeNameCount = sizeof(kRuntimeTypeNames) / sizeof(kRuntimeTypeNames[0]);

// The first equal row wins; "data" folds to the row "Data" and gives 20, the same as "Source".
uint16_t RuntimeTypeCode(const char16_t* name) {
    for (const RuntimeTypeName& row : kRuntimeTypeNames)
        if (bFoldedNameEquals(row.name, name)) return row.code;
    return 0;
}

}  // namespace compiler
