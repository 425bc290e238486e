// Chart parameters as XML through the VM's XMLDoc on libxml2: the text
// judged by xmllint, Python's ElementTree (order and values) and iconv
// (an accented title in ISO-8859-1); loading and its edge cases.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "frame/errors/xerror.h"
#include "tests/chart/component/call_lines.h"
#include "tests/support/python_judge.h"

namespace {

class ChartParameters : public ::testing::Test {
protected:
    void SetUp() override { manager = chart_test::NewManager(); }
    void TearDown() override { manager->Destroy(); }
    // The lines run in the order given, and each must report no error; the failing line is
    // printed.
    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) EXPECT_EQ(chart_test::RunLine(*manager, line).error, 0u) << line;
    }
    // Find's result is dereferenced unchecked, so the chart must already exist. Fetch the
    // reference again after a drawing, which may change the chart's class.
    chart::ChartObject& Chart(const char16_t* name) { return **manager->Charts().Find(name); }
    // The text as the ISO-8859-1 bytes it declares.
    std::string File(const std::u16string& text) {
        // The test's name is part of the path, so tests in this fixture do not overwrite each
        // other's file.
        const std::string path = ::testing::TempDir() + "chart_parameters_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml";
        std::string bytes;
        // A unit below 256 is the same number in ISO-8859-1, so é (0xE9) becomes one byte;
        // anything above turns into a question mark.
        for (char16_t unit : text) bytes += char(unit < 256 ? unit : '?');
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    chart::ChartManager* manager = nullptr;
};

TEST_F(ChartParameters, SavedTextAsTheOutsideToolsReadIt) {
    // grDessine comes last because saving writes the settings of the last drawing; without it the
    // values set here would be absent from the text.
    Run({R"(grCrée("p", 3))", R"(grTitre("p", "Été à Noël", 4))", R"(grLégende("p", 2))", R"(grRelief("p", 7))",
         R"(grHistoEspacement("p", 25))", R"(grDégradé("p", Faux))", R"(grQuadrillage("p", Vrai, 1))",
         R"(grLissage("p", Vrai))", R"(grCréePolice(3, 20, 8, "Times New Roman", 255))", R"(grPoliceTitre("p", 3))",
         R"(grDestinationBMP("p", "\\p.png"))", R"(grDessine("p"))"});
    const std::u16string text = manager->SaveParameters(u"p");
    ASSERT_FALSE(text.empty());
    const std::string file = File(text);
    EXPECT_EQ(judge::RunCommand("xmllint --noout " + file + " 2>&1").status, 0);
    // The declaration is 43 characters long, and the 44th byte is the newline that must follow it.
    EXPECT_EQ(judge::RunCommand("head -c 44 " + file).out, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n");
    // The expected title is a UTF-8 literal, so the file is converted before the search. This
    // would fail if the bytes did not match the declared encoding.
    EXPECT_NE(judge::RunCommand("iconv -f ISO-8859-1 -t UTF-8 " + file).out.find("<Titre>Été à Noël</Titre>"),
              std::string::npos);
    // Both the order of the elements and their values are checked, since a dictionary alone would
    // hide a wrong order. The tag names are compared exactly as spelled here. PoliceLabel was not
    // set by the script lines, so it must still name Arial.
    const char* program = R"(
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
names = ['Type', 'Titre', 'PositionTitre', 'PosLegende', 'Espacement', 'Profondeur', 'Degrade', 'AxeHDroite',
         'AxeVHaut', 'AxeXOrizontal', 'QuadrillageX', 'QuadrillageY', 'PoliceLabel', 'PoliceAxe', 'PoliceLegende',
         'PoliceTitre', 'CouleurLabel', 'CouleureAxe', 'CouleurLegende', 'CouleurTitre', 'Lissage']
fields = ['lfHeight', 'lfWidth', 'lfEscapement', 'lfWeight', 'lfItalic', 'lfUnderline', 'lfStrikeOut', 'lfCharSet',
          'lfOutPrecision', 'lfClipPrecision', 'lfQuality', 'lfPitchAndFamily', 'lfFaceName']
bad = []
if root.tag != 'Dravix_Graphe': bad.append(root.tag)
if [c.tag for c in root] != names: bad.append('order %r' % [c.tag for c in root])
values = {c.tag: c.text for c in root}
want = {'Type': '3', 'Titre': 'Été à Noël', 'PositionTitre': '4', 'PosLegende': '2', 'Espacement': '25',
        'Profondeur': '7', 'Degrade': '0', 'QuadrillageX': '0', 'QuadrillageY': '1', 'Lissage': '1',
        'CouleurTitre': '255', 'CouleurLabel': '0'}
for k, v in want.items():
    if values.get(k) != v: bad.append('%s: %r, expected %r' % (k, values.get(k), v))
for font in ('PoliceLabel', 'PoliceAxe', 'PoliceLegende', 'PoliceTitre'):
    element = root.find(font)
    if [c.tag for c in element] != fields: bad.append('%s fields %r' % (font, [c.tag for c in element]))
title = {c.tag: c.text for c in root.find('PoliceTitre')}
if (title['lfHeight'], title['lfWeight'], title['lfFaceName']) != ('-20', '700', 'Times New Roman'):
    bad.append('title font %r' % title)
if root.find('PoliceLabel/lfFaceName').text != 'Arial': bad.append('label font')
print('\n'.join(bad) or 'ok')
)";
    EXPECT_EQ(judge::RunPython(program, {file}).out, "ok\n");
}

TEST_F(ChartParameters, SavingWritesTheSettingsOfTheLastDrawing) {
    Run({R"(grCrée("s", 0))", R"(grTitre("s", "Pas encore dessiné"))"});
    // The title was set but nothing was drawn, so it exists in the pending settings only and the
    // saved element is empty.
    const std::u16string text = manager->SaveParameters(u"s");
    EXPECT_NE(text.find(u"<Titre></Titre>"), std::u16string::npos) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(u"<Type>0</Type>"), std::u16string::npos);
}

TEST_F(ChartParameters, LoadingAppliesThePendingSettings) {
    Run({R"(grCrée("l", 0))"});
    chart::ChartObject& chart = Chart(u"l");
    // Copied before loading, so that the title font can be compared byte by byte afterwards.
    const LOGFONTW titleFont = chart.Pending().fonts[0].font;
    // The text mixes good values with ones that are refused or adjusted: type 25 and title
    // position 2 are refused, depth -12 loses its sign, italic 257 (0x101) keeps its low byte 1,
    // and a face name of 40 characters has to fit a field of 32 units with its terminator.
    const std::u16string text =
        u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Dravix_Graphe><Type>25</Type><Titre>Bilan \u00e9t\u00e9</Titre>"
        u"<PositionTitre>2</PositionTitre><PosLegende>4</PosLegende><Profondeur>-12</Profondeur><Degrade>0</Degrade>"
        u"<PoliceTitre><lfHeight>-30</lfHeight></PoliceTitre>"
        u"<PoliceLegende><lfHeight>-9</lfHeight><lfWeight>700</lfWeight><lfItalic>257</lfItalic>"
        u"<lfFaceName>" + std::u16string(40, u'C') + u"</lfFaceName></PoliceLegende>"
        u"<CouleurTitre>16777215</CouleurTitre><Lissage>x</Lissage></Dravix_Graphe>";
    // Cleared so that the id read below comes from this load.
    manager->GetErrorObject()->Clear();
    // A refused value does not stop the load: it still answers true, the refused settings keep
    // their old values and the others are applied.
    EXPECT_TRUE(manager->LoadParameters(u"l", text.c_str()));
    EXPECT_EQ(manager->GetErrorObject()->GetErrorId(), 60003u) << "type 25 and title position 2 refused";
    const chart::ChartLayout& s = chart.Pending();
    EXPECT_EQ(s.parameters.type, 0);
    EXPECT_EQ(s.parameters.titlePosition, 3);
    EXPECT_EQ(s.texts[chart::kTitleText], u"Bilan \u00e9t\u00e9");
    EXPECT_EQ(s.parameters.legendPosition, 4);
    EXPECT_EQ(s.parameters.depth, 12);
    EXPECT_EQ(s.parameters.gradient, 0u);
    EXPECT_EQ(s.parameters.smoothing, 0u) << "a text without digits reads as 0";
    EXPECT_EQ(std::memcmp(&s.fonts[0].font, &titleFont, sizeof titleFont), 0) << "no face name: the font stays";
    // The colour has its own element, so it is applied even though the font beside it was left
    // unchanged.
    EXPECT_EQ(s.fonts[0].colour, 16777215u);
    EXPECT_EQ(s.fonts[2].font.lfHeight, -9);
    EXPECT_EQ(s.fonts[2].font.lfWeight, 700);
    EXPECT_EQ(s.fonts[2].font.lfItalic, 1) << "the low 8 bits";
    EXPECT_EQ(std::u16string(s.fonts[2].font.lfFaceName).size(), 31u);
    EXPECT_EQ(chart.Current().parameters.legendPosition, 0) << "pending only, until the next drawing";
}

TEST_F(ChartParameters, BadTextsLoadNothing) {
    Run({R"(grCrée("b", 0))"});
    // 1 << 20 gives 1048576 opening brackets, a long text that is malformed from its start.
    const std::u16string big(1 << 20, u'<');
    // The third text carries a readable type 1 but its root is not closed, so the type must not be
    // applied. The last one declares an external entity inside an otherwise well-formed document.
    const std::u16string texts[] = {u"", u"pas du xml", u"<Dravix_Graphe><Type>1</Type>", big,
                                    u"<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><Dravix_Graphe><Titre>&e;"
                                    u"</Titre></Dravix_Graphe>"};
    for (const std::u16string& text : texts) {
        manager->LoadParameters(u"b", text.c_str());
        // If the entity were expanded, the title would hold the file's text, in which the name
        // root is expected. An unchanged title cannot contain it.
        EXPECT_EQ(Chart(u"b").Pending().texts[chart::kTitleText].find(u"root"), std::u16string::npos);
        EXPECT_EQ(Chart(u"b").Pending().parameters.type, 0);
    }
    // Through the script function, a failed load is answered as Faux.
    const chart_test::LineAnswer answer = chart_test::RunLine(*manager, R"(grChargeParamètre("b", "<a"))");
    EXPECT_EQ(answer.text, "answers Faux");
}

}  // namespace
