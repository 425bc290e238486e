"""Decodes the chart component's plain message block (standard input: the
record count, the length table, the records in hexadecimal) from its
layout: record 0 at offset 0, record i at the offset of record i - 1 plus
lengths[i] plus 3; each record two id bytes (id = 255 * b0 + b1 - 256 mod
65536), code page 1252 text, a zero byte. Prints "ok" or the differences."""
import sys

TEXTS = {
    1990: "Aucune erreur", 1322: "Destination non définie ou invalide.",
    1323: "Données incorrectes pour ce type de graphe.", 1324: "Paramètre incorrect.",
    1325: "Dépassement de capacité des données du graphe.", 1327: "Graphe non créé : utilisez grCrée.",
    1328: "Police non créée : utilisez grCréePolice.",
    3597: "Le champ image doit être du type 'Générée' ou 'Depuis une base de donnée (mémo)' pour pouvoir "
          "afficher un graphe.",
    4336: "Erreur interne", 4337: "Paramètre incorrect et/ou fonction de rappel inexistante.",
    4338: "Paramètre incorrect et/ou fichier introuvable.", 4339: "Paramètre incorrect et/ou rubrique introuvable.",
    4340: "Paramètre incorrect et/ou champ introuvable.",
    4341: "Paramètre incorrect et/ou membre inexistant dans les objets stockés dans le tableau.",
    4342: "Paramètre incorrect et/ou colonne inexistante dans le tableau.",
    4343: "Type de tableau invalide. Seul les tableaux simples à une ou deux dimensions, ainsi que les tableaux "
          "d'objets à une dimension sont autorisés.",
    4368: "Indice en dehors de la plage de données de la série.", 4393: "Propriété inexistante pour une série.",
    4609: "Type de graphes incompatibles.\nIl n'est possible de superposer que les graphes de type courbe sur les "
          "graphes de type histogramme et boursier.",
    4691: "Il n'y a pas d'informations disponibles. Il faut utiliser la version complète de grInfoXY avant de "
          "faire appel à la version courte.",
    4692: "Il n'est pas possible de faire appel à grInfoXY sur un graphe 3D.",
    4695: "Impossible de changer la destination d'un champ graphe.",
    4707: "Les informations demandées ne sont pas disponible pour ce type de graphe.",
    2693: "La valeur de la constante (%1!d!) est invalide avec cette fonction.",
    25202: "octet(s);Ko;Mo;Go;To", 28326: "CC",
}
MONTHS = "Janvier Février Mars Avril Mai Juin Juillet Août Septembre Octobre Novembre Décembre".split()
DAYS = "Lundi Mardi Mercredi Jeudi Vendredi Samedi Dimanche".split()
TEXTS.update({28192 + i: m for i, m in enumerate(MONTHS)})
TEXTS.update({28204 + i: d for i, d in enumerate(DAYS)})
GATE = {28117, 28567}


def main():
    count = int(sys.stdin.readline())
    lengths = [int(n) for n in sys.stdin.readline().split()]
    block = bytes.fromhex(sys.stdin.readline().strip())
    problems = []
    if len(lengths) != count or lengths[0] != 0:
        problems.append("length table: %r" % lengths[:3])
    records, offset = [], 0
    for i in range(count):
        if i:
            offset += lengths[i] + 3
        ident = (255 * block[offset] + block[offset + 1] - 256) % 65536
        end = block.index(b"\0", offset + 2)
        if i + 1 < count and end - offset - 2 != lengths[i + 1]:
            problems.append("record %d: length %d, table %d" % (i, end - offset - 2, lengths[i + 1]))
        records.append((ident, block[offset + 2:end].decode("cp1252")))
    if records[0] != (0, "DRAVIX RES BLOC ANSI START") or records[-1] != (65024, "DRAVIX RES BLOC ANSI STOP"):
        problems.append("markers: %r %r" % (records[0], records[-1]))
    ids = [r[0] for r in records]
    if ids != sorted(ids) or len(set(ids)) != len(ids):
        problems.append("ids out of order")
    texts = dict(records[1:-1])
    for ident, text in TEXTS.items():
        if texts.get(ident) != text:
            problems.append("%d: %r, expected %r" % (ident, texts.get(ident), text))
    if set(texts) != set(TEXTS) | GATE:
        problems.append("numbers: %r" % sorted(set(texts) ^ (set(TEXTS) | GATE)))
    if count != 49:
        problems.append("%d records" % count)
    print("\n".join(problems) if problems else "ok")


main()
