"""The benchmark's 200 PDF pages drawn by reportlab, for comparison with
bench_page_output: prints pages per second. Run by hand with Debian's
python3 (python3-reportlab)."""
import sys
import time

from reportlab.lib.pagesizes import A4
from reportlab.lib.units import mm
from reportlab.pdfgen import canvas

FACES = ["Helvetica", "Times-Roman", "Courier", "Helvetica", "Times-Roman"]


def main(path):
    start = time.perf_counter()
    c = canvas.Canvas(path, pagesize=A4)
    height = A4[1]
    for page in range(200):
        for line in range(60):
            c.setFont(FACES[line % 5], 8 + line % 5)
            c.drawString(10 * mm, height - (12 + line * 4) * mm,
                         "Ligne de texte du rapport de test, avec des chiffres 12345,67")
        for shape in range(20):
            c.setLineWidth(0.5 * mm)
            c.rect(5 * mm, height - (10 + shape * 12) * mm, 195 * mm, -(10 if shape % 2 else 0) * mm)
        c.showPage()
    c.save()
    elapsed = time.perf_counter() - start
    print("reportlab: %.1f pages/s" % (200 / elapsed))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/reportlab-bench.pdf")
