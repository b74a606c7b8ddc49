#!/usr/bin/python3
"""Measures how a generated catalog's prices read: prints one table of figures.

    tools/catalog/measure_prices.py <catalog folder> [--list]

A catalog folder is what generate_catalog writes (items.jsonl). --list also names the items
behind each figure that is not zero.
"""

import json
import os
import sys
from collections import defaultdict


def ladder_members():
    """English names of the material ladders whose members set a line's tier."""
    content = os.path.join(os.path.dirname(os.path.abspath(__file__)), "content", "ladders")
    names = []
    for table in ("metals", "woods"):
        with open(os.path.join(content, table + ".jsonl"), encoding="utf-8") as f:
            for line in f:
                if line.strip() and not line.startswith("//"):
                    names.append(json.loads(line)["en"])
    return names


# The fields that give an item a use of its own (wield, wear, place, consume).
USE_FIELDS = ("damage", "defense", "pickPower", "axePower", "hammerPower", "isAccessory",
              "isConsumable", "headSlot", "bodySlot", "legSlot", "buffId", "tileId", "wallId",
              "useSpeed")


def load(folder):
    with open(folder + "/items.jsonl", encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def number(text):
    return int(text) if text is not None and text.isdigit() else None


def recipe_lines(text):
    """The (name, count) ingredient lines of a recipe; stations have no count."""
    lines = []
    for line in text.split("\r\n"):
        if line.endswith("]") and "[" in line:
            name, count = line[:-1].rsplit("[", 1)
            lines.append((name, number(count)))
    return lines


def kind_of(english):
    """The kind a name ends in: "Storm Boots" -> "Boots"."""
    return english.split(" ")[-1] if english else ""


def family_of(item):
    """The kind and what the item is for: armour "Trousers" apart from clothes "Trousers"."""
    flags = "".join(
        flag[2] for flag in ("isMelee", "isRanged", "isMagic", "isSummon", "isAccessory")
        if item.get(flag)
    )
    return kind_of(item.get("englishName", "")) + ("/armour" if "defense" in item else "") + (
        "/" + flags if flags else ""
    )


def two_significant(value):
    while value >= 100:
        if value % 10:
            return False
        value //= 10
    return True


def spearman(xs, ys):
    def ranks(v):
        order = sorted(range(len(v)), key=lambda i: v[i])
        r = [0.0] * len(v)
        i = 0
        while i < len(order):
            j = i
            while j + 1 < len(order) and v[order[j + 1]] == v[order[i]]:
                j += 1
            for k in range(i, j + 1):
                r[order[k]] = (i + j) / 2
            i = j + 1
        return r

    rx, ry = ranks(xs), ranks(ys)
    n = len(xs)
    mx, my = sum(rx) / n, sum(ry) / n
    sxy = sum((a - mx) * (b - my) for a, b in zip(rx, ry))
    sxx = sum((a - mx) ** 2 for a in rx)
    syy = sum((b - my) ** 2 for b in ry)
    return 0.0 if sxx == 0 or syy == 0 else sxy / (sxx * syy) ** 0.5


def measure(items):
    priced = [it for it in items if number(it.get("value")) is not None]
    worth = {it["name"]: number(it["value"]) for it in priced}
    figures = []  # (label, count, examples)

    values = [number(it["value"]) for it in priced]
    figures.append(("priced items", len(priced), []))
    figures.append(("distinct values", len(set(values)), []))
    most = max(set(values), key=values.count)
    figures.append((f"items at the commonest value ({most}c)", values.count(most), []))

    below, ratios = [], {}
    for it in priced:
        yield_ = number(it.get("craftYield"))
        if not it.get("recipe") or not yield_:
            continue
        lines = recipe_lines(it["recipe"])
        if not lines or any(c is None or n not in worth for n, c in lines):
            continue
        inputs = sum(worth[n] * c for n, c in lines)
        if inputs == 0:
            continue
        ratio = number(it["value"]) * yield_ / inputs
        ratios[it["englishName"]] = (ratio, it, lines)
        # One thing cut into pieces that have no use of their own (shards, not javelins).
        cut = len(lines) == 1 and yield_ > lines[0][1] and not any(f in it for f in USE_FIELDS)
        if ratio < 1 and not cut:
            below.append(f'{it["id"]} {it["englishName"]} {ratio:.2f}x')
    figures.append(("crafted items with priced inputs", len(ratios), []))
    figures.append(("made items (not cut pieces) worth less than their inputs", len(below), below))
    halves = [k for k, (r, _, _) in ratios.items() if abs(r - 0.5) < 0.02]
    figures.append(("crafted items at 0.5x their inputs", len(halves), halves))

    bars = [(k, r) for k, (r, _, _) in ratios.items() if k.endswith(" Bar")]
    bad_bars = [f"{k} {r:.2f}x" for k, r in bars if r < 1]
    figures.append(("bars priced from their ores", len(bars), []))
    figures.append(("bars worth less than their ores", len(bad_bars), bad_bars))
    shards = [(k, r) for k, (r, _, _) in ratios.items() if k.endswith(" Shard")]
    bad_shards = [f"{k} {r:.2f}x" for k, r in shards if r > 1.0001]
    figures.append(("shards priced from their gems", len(shards), []))
    figures.append(("shards worth more than a quarter of their gem", len(bad_shards), bad_shards))

    by_kind = defaultdict(list)
    for it in priced:
        if number(it.get("rarity")) is not None:
            by_kind[family_of(it)].append(it)
    inversions = []
    for kind, members in by_kind.items():
        for a in members:
            for b in members:
                if number(a["rarity"]) < number(b["rarity"]) and number(a["value"]) > number(
                    b["value"]
                ):
                    inversions.append(
                        f'{b["englishName"]} r{b["rarity"]} {b["value"]}c < '
                        f'{a["englishName"]} r{a["rarity"]} {a["value"]}c'
                    )
    figures.append(("rarity/value inversions within a family", len(inversions), inversions))

    # A line: a run of consecutive ids of one kind and one rarity (or none). Values that follow
    # the id there come from the list, not from the items.
    runs, run = [], []
    for it in sorted(priced, key=lambda i: i["id"]):
        key = (kind_of(it["englishName"]), it.get("rarity"))
        if run and (key != run[-1][0] or it["id"] != run[-1][1]["id"] + 1):
            runs.append(run)
            run = []
        run.append((key, it))
    runs.append(run)
    members = ladder_members()

    def on_ladder(item):
        return any(item["englishName"].startswith(m + " ") for m in members)

    by_id, by_ladder = [], []
    for run in runs:
        ids = [it["id"] for _, it in run]
        vals = [number(it["value"]) for _, it in run]
        if len(run) >= 5 and len(set(vals)) >= 4 and abs(spearman(ids, vals)) >= 0.8:
            line = f"{run[0][0][0]} ids {ids[0]}-{ids[-1]} ({len(set(vals))} values)"
            # A line over a material ladder rises with its members' tiers, listed in order.
            (by_ladder if all(on_ladder(it) for _, it in run) else by_id).append(line)
    figures.append(("lines of one rarity whose value follows the id", len(by_id), by_id))
    figures.append(("  the same over a material ladder (value by tier)", len(by_ladder), by_ladder))
    steps = []
    # Neighbours of any kind: ingredients dearer by the same copper each one down the list.
    ordered = sorted(priced, key=lambda i: i["id"])
    def step(k):  # the rise from item k to the next id, or None
        a, b = ordered[k], ordered[k + 1]
        return number(b["value"]) - number(a["value"]) if b["id"] == a["id"] + 1 else None

    i = 0
    while i + 1 < len(ordered):
        d = step(i)
        j = i
        while d and j + 1 < len(ordered) and step(j) == d:
            j += 1
        if j - i >= 4:  # five items or more, each dearer by the same copper
            steps.append(f'ids {ordered[i]["id"]}-{ordered[j]["id"]} '
                         f'({ordered[i]["englishName"]} ...): +{d}c per id')
        i = max(j, i + 1)
    figures.append(("lines rising by a fixed step per id", len(steps), steps))
    cycles = []
    for run in runs:
        vals = [number(it["value"]) for _, it in run]
        for period in range(2, 9):
            if len(vals) >= 2 * period + 1 and len(set(vals)) >= 3 and all(
                vals[k] == vals[k - period] for k in range(period, len(vals))
            ):
                cycles.append(f'{run[0][0][0]} ids {run[0][1]["id"]}-{run[-1][1]["id"]}: '
                              f"a cycle of {period} values")
                break
    figures.append(("lines whose values cycle with the id", len(cycles), cycles))

    odd = [f'{it["id"]} {it["englishName"]} {it["value"]}c' for it in priced
           if not two_significant(number(it["value"]))]
    figures.append(("values not at two significant figures", len(odd), odd))
    return figures


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 1:
        sys.exit(__doc__)
    show = "--list" in sys.argv
    figures = measure(load(args[0]))
    width = max(len(label) for label, _, _ in figures)
    print(f"| {'figure'.ljust(width)} | count |")
    print(f"|{'-' * (width + 2)}|------:|")
    for label, count, _ in figures:
        print(f"| {label.ljust(width)} | {count:5d} |")
    if show:
        for label, count, examples in figures:
            if examples:
                print(f"\n{label}:")
                for example in examples[:40]:
                    print("  " + example)
                if len(examples) > 40:
                    print(f"  ... {len(examples) - 40} more")


if __name__ == "__main__":
    main()
