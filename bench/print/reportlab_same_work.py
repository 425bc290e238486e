# The script-call benchmark's work drawn with reportlab into a PDF: 20,000
# text lines in two fonts, 2,000 texts of 500 characters wrapped in a zone,
# 5,000 frames and 5,000 lines. Prints the calls per second.
import os
import sys
import tempfile
import time

from reportlab.lib.pagesizes import A4
from reportlab.lib.units import mm
from reportlab.lib.utils import simpleSplit
from reportlab.pdfgen import canvas

LINES, ZONES, SHAPES = 20000, 2000, 5000
path = os.path.join(tempfile.mkdtemp(prefix="razora-bench-reportlab-"), "bench.pdf")
start = time.perf_counter()
pdf = canvas.Canvas(path, pagesize=A4)
width, height = A4
y = height - 10 * mm
for i in range(LINES):
    if y < 10 * mm:
        pdf.showPage()
        y = height - 10 * mm
    text = pdf.beginText(10 * mm, y)
    text.setFont("Helvetica", 10)
    text.textOut("Ligne ")
    text.setFont("Courier", 10)
    text.textOut("avec une police ")
    text.setFont("Helvetica", 10)
    text.textOut("et la suite")
    pdf.drawText(text)
    y -= 12
long_text = " ".join(["aaaaa"] * 84)[:500]
for i in range(ZONES):
    pdf.setFont("Helvetica", 10)
    yy = height - 10 * mm
    for piece in simpleSplit(long_text, "Helvetica", 10, 180 * mm):
        pdf.drawString(10 * mm, yy, piece)
        yy -= 12
for i in range(SHAPES):
    pdf.setLineWidth(0.5 * mm)
    pdf.rect(10 * mm, height - 60 * mm, 90 * mm, 40 * mm)
    pdf.line(10 * mm, height - 20 * mm, 100 * mm, height - 60 * mm)
pdf.save()
seconds = time.perf_counter() - start
calls = LINES + ZONES + 2 * SHAPES
print("reportlab: %d calls in %.3f s, %.0f calls per second (%s)" % (calls, seconds, calls / seconds, path))
