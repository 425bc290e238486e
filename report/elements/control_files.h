// The temporary files of a control: the bitmap its drawing is saved to and
// the metafiles made for the pages of its embedded description. Names
// carry the control's name with every character that could leave the
// temporary folder or change the path replaced by "_".
#pragma once
#include <cstdint>

class CXString;

namespace report {

class ControlObject;

// The name with "\", "/", ":", ".", "*", "?", "\"", "<", ">" and "|" as "_".
CXString EscapedFileName(const char16_t* name);
// Writes the drawing as "%sEtatDessin%d%s.bmp" in the temporary folder,
// created exclusively: a name that is taken moves the counter on. 1 with
// `path` set, or 0.
uint32_t WriteDrawingBitmap(ControlObject& control, CXString& path);
// Deletes "%s%s_%x_%d.emf" for the pages of the embedded description.
void DeleteDescriptionMetafiles(const ControlObject& control);

}  // namespace report
