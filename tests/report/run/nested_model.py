"""Model of a report printed into a kind-25 control, and the judge of what
the engine built.

Reads JSON on stdin: the control's rectangle and z-order, the blocks the
nested report placed (height, width, children with rectangles and z-orders),
the outer block's other children and height; then what the engine built.
The nested blocks stack from the control's top at its left; their children
move with them, their z-orders raised by the running highest one; the block
grows by what the stack needs beyond the control, and the children lying
below the control move down by as much. Prints the differences; exit 1 when
there are any.
"""
import json
import sys

TOLERANCE = 0.6  # a child touching the control's bottom counts as below


def predict(case):
    top, bottom, left, _ = case["control"]
    z = case["controlZ"]
    y = top
    items = []
    for block in case["placed"]:
        items.append({"rect": [y, y + block["height"], left, left + block["width"]], "z": z})
        highest = z
        for child in block["children"]:
            t, b, l, r = child["rect"]
            cz = child["z"] + z
            items.append({"rect": [t + y, b + y, l + left, r + left], "z": cz})
            highest = max(highest, cz)
        z = max(z, highest)
        y += block["height"]
    total = y - top
    growth = max(total - (bottom - top), 0.0)
    others = []
    for child in case["others"]:
        t, b, l, r = child
        if t >= bottom - TOLERANCE:
            t, b = t + growth, b + growth
        others.append([t, b, l, r])
    return {
        "items": items,
        "controlBottom": bottom + growth,
        "controlZ": z + 1,
        "blockHeight": case["blockHeight"] + growth,
        "others": others,
    }


def close(a, b):
    if isinstance(a, list):
        return len(a) == len(b) and all(close(x, y) for x, y in zip(a, b))
    if isinstance(a, dict):
        return a.keys() == b.keys() and all(close(a[k], b[k]) for k in a)
    return abs(a - b) < 1e-6


def main():
    case = json.load(sys.stdin)
    expected = predict(case)
    built = case["built"]
    wrong = [key for key in expected if not close(expected[key], built[key])]
    for key in wrong:
        print(f"{key}: expected {expected[key]}, built {built[key]}")
    sys.exit(1 if wrong else 0)


main()
