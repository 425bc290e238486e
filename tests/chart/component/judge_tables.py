"""Judges the chart component's tables as the VM stand-in prints them
(standard input) against a transcription of its functions, constants and
series properties kept here. Prints "ok" or the differences."""
import re
import sys

# index|French|English|flags|syntaxes, in the tables' own notation.
FUNCTIONS = """
0|grCrée|grCreate|0x28400|(chart 0x8012, type 0x8008); (chart 0x8012, type 0x8008, persistent 0x1)
1|grType|grType|0x28400|(chart 0x8012, type 0x8008); (chart 0x8012) -> 8
2|grTitre|grTitle|0x28400|(chart 0x8012, position 0x8); (chart 0x8012, title 0x12); (chart 0x8012, title 0x12, position 0x8008)
3|grDestinationChamp|grDestinationControl|0x28400|(chart 0x8012, control 0x39)
4|grDestinationFen|grDestinationWnd|0x28618|(0x8012, 0x800F, 0x8012) not implemented
5|grDestinationWMF|grDestinationWMF|0x28602|(0x8012, 0x8012) not implemented
6|grAjouteDonnée|grAddData|0x28400|(chart 0x8012, series 0x8008, value 0x800C); (chart 0x8012, series 0x8008, category 0x8008, value 0x800C)
7|grCouleurSérie|grSeriesColor|0x28400|(chart 0x8012, series 0x8008, colour 0x8008)
8|grEtiquetteSérie|grSeriesLabel|0x28400|(chart 0x8012, series 0x8008, legend 0x8012)
9|grEtiquetteCatégorie|grCategoryLabel|0x28400|(chart 0x8012, category 0x8008, label 0x8012)
10|grLibellé|grLabel|0x28400|(chart 0x8012, label kind 0x8008, shown 0x8001)
11|grLégende|grLegend|0x28400|(chart 0x8012, position 0x8008)
12|grQuadrillage|grGridLines|0x28400|(chart 0x8012, shown 0x8001, axis 0x8008)
13|grTitreAxe|grAxisTitle|0x28400|(chart 0x8012, title 0x8012, axis 0x8008)
14|grGraduation|grGraduate|0x28400|(chart 0x8012, step 0x800C); (chart 0x8012, step 0x800C, axis 0x8008)
15|grHistoEspacement|grColumnSpacing|0x28400|(chart 0x8012, spacing 0x8008)
16|grRelief|grRaised|0x28400|(chart 0x8012, depth 0x8008)
17|grNuageReliePoint|grScatterLinkPoint|0x28400|(chart 0x8012, linked 0x8001)
18|grNuageTaillePoint|grScatterPointSize|0x28400|(chart 0x8012, size 0x8008)
19|grNuageAjouteDonnéeXY|grScatterAddDataXY|0x28400|(chart 0x8012, series 0x8008, x 0x800C, y 0x800C); (chart 0x8012, series 0x8008, category 0x8008, x 0x800C, y 0x800C)
20|grSecteurAngleDépart|grPieStartAngle|0x28600|(0x8012, 0x8008) not implemented
21|grDessine|grDraw|0x28400|(chart 0x8012)
22|grMenu|grMenu|0x28618|(0x8012) not implemented; (0x8012, 0x8001) not implemented
23|grOptionMenu|grMenuOption|0x28618|(0x8012, 0x8008, 0x8012) not implemented
24|grSupprimeSérie|grDeleteSeries|0x28400|(chart 0x8012); (chart 0x8012, series 0x8008)
25|grSupprimeTout|grDeleteAll|0x28400|(chart 0x8012)
26|grEffaceDessin|grClearPict|0x28400|(chart 0x8012)
27|grFenTaille|grWndSize|0x28618|(0x8012, 0x8008, 0x8008, 0x8008, 0x8008) not implemented
28|grImprime|grPrint|0x28618|(0x8012) not implemented; (0x8012, 0x8008, 0x8008, 0x8008, 0x8008) not implemented
29|grSecteurPartExcentrée|grPiePullOut|0x28400|(chart 0x8012, category 0x8008, percent 0x8008)
30|grCréePolice|grCreateFont|0x28402|(font number 0x8008, size 0x8008, style 0x8008, face 0x8012); (font number 0x8008, size 0x8008, style 0x8008, face 0x8012, colour 0x8008)
31|grPoliceTitre|grTitleFont|0x28400|(chart 0x8012, font number 0x8008); (chart 0x8012, font 0x41)
32|grPoliceTitreAxe|grAxisTitleFont|0x28400|as row 31
33|grPoliceLégende|grLegendFont|0x28400|as row 31
34|grPoliceEtiquette|grLabelFont|0x28400|as row 31
35|grOrigine|grOrigin|0x28400|(chart 0x8012, origin 0x800C); (chart 0x8012, start 0x800C, end 0x820C); (chart 0x8012, start 0x800C, end 0x820C, axis 0x8008)
36|grExiste|grExist|0x28400|(chart 0x8012) -> 1
37|grIncrémenteDonnée|grIncreaseData|0x28400|(chart 0x8012, series 0x8, category 0x8, increment 0xC)
38|grSauveEMF|grSaveEMF|0x28600|(0x8012, 0x8012) -> 1 not implemented
39|grBourseAjouteDonnée|grStockAddData|0x28400|(chart 0x8012, series 0x8008, category 0x8008, minimum 0x800C, maximum 0x800C, start 0x800C, end 0x800C); (chart 0x8012, series 0x8008, minimum 0x800C, maximum 0x800C, start 0x800C, end 0x800C)
40|grDestinationEMF|grDestinationEMF|0x28600|(0x8012, 0x8012) not implemented
41|grLissage|grSmoothing|0x28400|(chart 0x8012, smoothed 0x8001)
42|grDestinationBMP|grDestinationBMP|0x28400|(chart 0x8012, file 0x8012)
43|grSauveWMF|grSaveWMF|0x28600|(0x8012, 0x8012) -> 1 not implemented
44|grSauveBMP|grSaveBMP|0x28400|(chart 0x8012, file 0x8012) -> 1
45|grDégradé|grGradient|0x28400|(chart 0x8012, gradient 0x8001)
46|grOrientation|grOrientation|0x28400|(chart 0x8012); (chart 0x8012, x axis 0x8008); (chart 0x8012, x axis 0x8008, horizontal axis 0x8008); (chart 0x8012, x axis 0x8008, horizontal axis 0x8008, vertical axis 0x8008)
47|grNuageEtiquetteSérie|grScatterSeriesLabel|0x28400|(chart 0x8012, series 0x8008, legend 0x8012)
48|grNuageCouleurSérie|grScatterSeriesColor|0x28400|(chart 0x8012, series 0x8008, colour 0x8008)
49|grMasque|grMask|0x28400|(chart 0x12, mask kind 0x208, mask 0x12)
50|grBulle|grTooltip|0x28618|(0x12, 0x8, 0x1F) not implemented; (0x12, 0x8) -> 31 not implemented
51|grTailleImage|grImageSize|0x28604|(0x8012, 0x8008, 0x8008, 0x8008, 0x8008) not implemented
52|grEpaisseurTrait|grLineThickness|0x28400|(chart 0x12, series 0x8, thickness 0x8); (chart 0x12, series 0x8) -> 8
53|grParamètre3DS|gr3DSParameter|0x28618|(0x12, 0x8, 0x1F) not implemented; (0x12, 0x8) -> 31 not implemented
54|grSauveParamètre|grSaveParameter|0x28000|(chart 0x12) -> 19
55|grChargeParamètre|grLoadParameter|0x28400|(chart 0x12, parameters 0x8012) -> 1
56|grMAJAutomatiqueSérie|grAutoRefreshSeries|0x28400|(chart 0x8012, series 0x8008) -> 1; (chart 0x8012, series 0x8008, on 0x1)
57|grSourceSérie|grSourceSeries|0x28400|(chart 0x8012, series 0x8008, source kind 0x8, further arguments) -> 1
58|grSuperposeGraphe|grOverlayChart|0x28400|(chart 0x12, overlaid chart 0x12) -> 1
59|grInfoXY|grInfoXY|0x28400|(chart 0x8012, information 0x8, x 0x8, y 0x8) -> 31; (chart 0x8012, information 0x8) -> 31
60|grSourceEtiquetteCatégorie|grSourceCategoryLabel|0x28400|(chart 0x8012, source kind 0x8, further arguments) -> 1
61|grMAJAutomatiqueEtiquetteCatégorie|grAutoRefreshCategoryLabel|0x28400|(chart 0x8012) -> 1; (chart 0x8012, on 0x1)
62|grInfoX|grInfoX|0x28219|(chart 0x8012, x 0x8) -> 12
63|grCouleur|grColor|0x28400|(chart 0x8012, colour index 0x208) -> 8; (chart 0x8012, colour index 0x208, colour 0x8) -> 8
"""

# Groups of (French, English or "", value) with one flags word and kind.
INTEGER, UNAVAILABLE, REAL = 0x806, 0x6, 0xC06
CONSTANTS = [
    (0x10, INTEGER, [("grSecteur", "grPie", 0), ("grHisto", "grColumn", 1), ("grCourbe", "grCurve", 2)]),
    (0x12, INTEGER, [("grSecteur3D", "grPie3D", 3), ("grHisto3D", "grColumn3D", 4)]),
    (0x10, INTEGER, [("grNuage", "grScatter", 5), ("grSans", "grNone", 0), ("grADroite", "grAtRight", 1),
                     ("grAGauche", "grAtLeft", 2), ("grEnHaut", "grAtTop", 3), ("grEnBas", "grAtBottom", 4),
                     ("grAfficheValeur", "grShowValue", 0), ("grAffichePourcentage", "grShowPercent", 1),
                     ("grAfficheEtiquette", "grShowLabel", 2)]),
    (0x12, INTEGER, [("grVertical", "", 0), ("grHorizontal", "", 1)]),
    (0x10, INTEGER, [("grChandelier", "grCandleStick", 6), ("grBarCharts", "", 7), ("grMinMax", "", 8),
                     ("grHistoEmpilé", "grColumnStacked", 9)]),
    (0x110, INTEGER, [("grAbscisse", "grXCoordinate", 1), ("grOrdonnée", "grYCoordinate", 0)]),
    (0x10, INTEGER, [("grMasqueValeur", "grMaskValue", 0), ("grMasquePourcentage", "grMaskPercent", 1),
                     ("grAfficheValeurSiNulle", "grShowValueIfNull", 3)]),
    (0x210, UNAVAILABLE, [("grBulleActive", "grShowTooltip", 0)]),
    (0x218, UNAVAILABLE, [("grFormatBulle", "grTooltipFormat", 0), ("grFormatBulleSecteur", "grTooltipFormatPie", 0),
                          ("grFormatBulleBoursier", "grTooltipFormatStock", 0),
                          ("grFormatBulleNuage", "grTooltipFormatScatter", 0)]),
    (0x18, INTEGER, [("grToutesSéries", "grAllSeries", 0)]),
    (0x218, UNAVAILABLE, [(f, e, 0) for f, e in [
        ("grSecteurHorizontal", "grHorizontalPie"), ("gr3DSHistoGroupé", "gr3DSColumnClustered"),
        ("gr3DSHistoEmpilé", "gr3DSColumnStacked"), ("gr3DSHistoProfondeur", "gr3DSColumnDepth"),
        ("gr3DSHistoCylGroupé", "gr3DSCylinderColClustered"), ("gr3DSHistoCylEmpilé", "gr3DSCylinderColStacked"),
        ("gr3DSHistoCylProfondeur", "gr3DSCylinderColDepth"), ("gr3DSSecteur", "gr3DSPie"),
        ("gr3DSAireEmpilé", "gr3DSAreaStacked"), ("gr3DSCourbe", "gr3DSLine"),
        ("gr3DSAireProfondeur", "gr3DSAreaDepth"), ("gr3DSPropTransparence", "gr3DSPropTransparency"),
        ("gr3DSPropRotation", ""), ("gr3DSPropElevation", ""), ("gr3DSPropDistance", ""),
        ("gr3DSPropLumièreX", "gr3DSPropLightX"), ("gr3DSPropLumièreY", "gr3DSPropLightY"),
        ("gr3DSPropAnimation", ""), ("gr3DSPropAutoZoom", ""),
        ("gr3DSPropLégendeSuperposée", "gr3DSPropLegendOverlap"), ("gr3DSPropCouleurPlanX", "gr3DSPropColorPlaneX"),
        ("gr3DSPropCouleurPlanY", "gr3DSPropColorPlaneY"), ("gr3DSPropCouleurPlanZ", "gr3DSPropColorPlaneZ"),
        ("gr3DSNuage", "gr3DSScatter"), ("gr3DSMinMax", "")]]),
    (0x10, INTEGER, [("grCouleurAutomatique", "grColorAutomatic", -1)]),
    (0x10, REAL, [("grValeurNonPrésente", "grValueNotFound", -2000000.0)]),
    (0x10, INTEGER, [("grProgrammation", "grProgramming", 0), ("grFonction", "grCallback", 1),
                     ("grRubrique", "grItem", 2), ("grTableau", "grTable", 3), ("grListe", "grListBox", 4),
                     ("grColonneTable", "grTableColumn", 5), ("grSérie", "grSeries", 0),
                     ("grCatégorie", "grCategory", 1), ("grValeur", "grValue", 2), ("grValeurX", "grXValue", 2),
                     ("grValeurMin", "grMinValue", 2), ("grValeurY", "grYValue", 3), ("grValeurMax", "grMaxValue", 3),
                     ("grValeurDébut", "grStartValue", 4), ("grValeurFin", "grEndValue", 5),
                     ("grMasqueAxe", "grMaskAxis", 2), ("grCouleurAxe", "grColorAxis", 0),
                     ("grCouleurAxeRelief", "grColorAxisSide", 1), ("grCouleurQuadrillage", "grColorGridlines", 2),
                     ("grCouleurQuadrillageRelief", "grColorGridlinesSide", 3),
                     ("grCouleurLégende", "grColorLegend", 4),
                     ("grCouleurLégendeFond", "grColorLegendBackground", 5),
                     ("grCouleurBordure", "grColorBorder", 6),
                     ("grCouleurChandelierHaussier", "grColorBullishCandlestick", 7),
                     ("grAutomaticColor", "", -1)]),
]

PROPERTIES = [("CouleurSérie", "SeriesColor", 8), ("Légende", "Legend", 19), ("Epaisseur", "Thickness", 31),
              ("MAJAutomatique", "AutoRefresh", 31), ("BorneMin", "MinValue", 31), ("BorneMax", "MaxValue", 31),
              ("Source", "Source", 8), ("SourceDescription", "SourceDescription", 19)]


def expected_functions():
    rows = {}
    for line in FUNCTIONS.strip().splitlines():
        index, french, english, flags, syntaxes = line.split("|")
        if syntaxes.startswith("as row "):
            syntaxes = rows[int(syntaxes[7:])][3]
        rows[int(index)] = (french, english, int(flags, 16), syntaxes)
    out = []
    for index in sorted(rows):
        french, english, flags, text = rows[index]
        syntaxes = []
        for piece in text.split("; "):
            params, _, rest = piece[1:].partition(")")
            codes = [int(c, 16) for c in re.findall(r"0x[0-9A-F]+", params)]
            result = re.search(r"-> (\d+)", rest)
            syntaxes.append((codes, "further arguments" in params, int(result.group(1)) if result else 0,
                             "not implemented" not in rest))
        out.append((index, french, english, flags, syntaxes))
    return out


def expected_constants():
    return [(f, e or f, v, flags, kind) for flags, kind, group in CONSTANTS for f, e, v in group]


def main():
    text = sys.stdin.read()
    problems = []
    printed = re.findall(r"^  (\d+)  (.+?) / (.+?)  flags (0x[0-9A-F]+)  component (\d+)  syntaxes (\d+)\n"
                         r"((?:      syntax .*\n)*)", text, re.M)
    functions = expected_functions()
    if len(printed) != 64 or len(functions) != 64:
        problems.append("functions: %d printed, %d expected" % (len(printed), len(functions)))
    for got, want in zip(printed, functions):
        index, french, english, flags, component, count, lines = got
        syntaxes = re.findall(r"syntax \d+: \((.*?)\) -> (\d+)(  \[no handler\])?", lines)
        got_syntaxes = [([int(c) for c in p.replace(", ...", "").replace("...", "").split(", ") if c],
                         "..." in p, int(r)) for p, r, _ in syntaxes]
        want_syntaxes = [(codes, more, result) for codes, more, result, _ in want[4]]
        if (int(index), french, english, int(flags, 16), int(component), got_syntaxes) != \
                (want[0], want[1], want[2], want[3], 6, want_syntaxes):
            problems.append("function %s: %r, expected %r" % (index, got, want))
        for (_, _, _, implemented), (_, _, none) in zip(want[4], syntaxes):
            if not implemented and not none:
                problems.append("function %s: a syntax not on this platform has a handler" % index)
    constants = re.findall(r"^  (.+?) / (.+?) = (-?\d+)  flags (0x[0-9A-F]+)  kind (0x[0-9A-F]+)(?:  real (\S+))?$",
                           text, re.M)
    expected = expected_constants()
    if len(constants) != 83 or len(expected) != 83:
        problems.append("constants: %d printed, %d expected" % (len(constants), len(expected)))
    for got, (french, english, value, flags, kind) in zip(constants, expected):
        gf, ge, gv, gflags, gkind, greal = got
        ok = (gf, ge, int(gflags, 16), int(gkind, 16)) == (french, english, flags, kind)
        if kind == REAL:
            ok = ok and greal and float(greal) == value
        elif kind == INTEGER:
            ok = ok and int(gv) & 0xFFFFFFFF == value & 0xFFFFFFFF
        else:
            ok = ok and int(gv) == 0
        if not ok:
            problems.append("constant %r, expected %r" % (got, (french, english, value, flags, kind)))
    properties = re.findall(r"^  (\d+)  (.+?) / (.+?)  number (\d+)  type (\d+)  flags (0x[0-9A-F]+)  kinds (\S+)$",
                            text, re.M)
    want_kinds = [".c."] * 4 + [".4."] * 4
    got_properties = [(f, e, int(t), int(n), k) for _, f, e, n, t, _, k in properties]
    want_properties = [(f, e, t, i, want_kinds[i]) for i, (f, e, t) in enumerate(PROPERTIES)]
    if got_properties != want_properties:
        problems.append("properties %r, expected %r" % (got_properties, want_properties))
    print("\n".join(problems) if problems else "ok")


main()
