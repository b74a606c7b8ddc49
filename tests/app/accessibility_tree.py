#!/usr/bin/python3
"""The real program as a screen reader sees it over the AT-SPI bus.

Run by accessibility_tree.sh inside a private D-Bus session on a virtual X
server. Starts the program, waits for its ready caption, walks its accessible
tree and checks that every value box is named by its caption (also after the
detail pages rewrite a caption), that multi-line boxes are text inside no
frame, that the drop-down lists are labelled by "类型" and read their entry,
that no two boxes of a tab page share a name, that only the keyword boxes are
editable, that a missing value reads as "无" (in multi-line boxes too, line
by line), that the tab headers are selectable and never focused, that one
object has the focus (in the item list, its current cell), that the pages
and their holders are named,
that the window and the side buttons say what they are, and the events a
screen reader hears when a rebuild ends and when a tab page changes. Exits 0
when all holds, 1 with one line per fault otherwise.
"""

import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as missing:
    sys.exit(f"FAULT: {missing}: the Debian package python3-pyatspi is needed "
             "(scripts/install-deps installs it)")

READY_CAPTION = "Bramblox v1.3.0.8百科 - 加载完毕!"
# Generous for a loaded machine, still far below CTest's limit.
WAIT_SECONDS = 30

INFO_BOXES = ["名称", "编号", "品质", "说明", "生命上限", "伤害", "攻击力", "暴击",
              "防御力", "速度", "工具范围", "未知", "魔法消耗", "详情 未知"]
# Text a missing value reads as: its mark "※" is drawn, not read.
MISSING = "无"
# The value boxes of each tab page, in tab order, by the name a screen reader reads.
EXPECTED_BOXES = {
    "道具信息": ["名称", "编号", "品质", "说明", "合成", "掉落", "NPC", "条件", "价格"],
    "装备信息": ["挖掘", "砍伐", "锤击", "伤害", "防御", "附加属性 暴击", "附加属性 速度",
             "附加属性 击退", "魔法上限", "附加能力 伤害", "魔耗减少", "附加能力 暴击", "移动速度",
             "附加能力 速度", "工具范围", "未知", "魔法消耗", "价值", "说明"],
    "NPC信息": INFO_BOXES,
    "BUFF信息": INFO_BOXES,
    "搜索": ["关键词"],
}
MULTI_LINE_BOXES = {"道具信息": 3, "装备信息": 1, "NPC信息": 1, "BUFF信息": 1}

# Captions the detail pages rewrite: (tab page, index among its labels, index
# among its value boxes) of the caption and the box named after it.
REWRITTEN_CAPTIONS = [("道具信息", 6, 4), ("装备信息", 5, 3), ("装备信息", 19, 15)]
# Items whose details rewrite those captions, found by their number.
ITEMS_TO_SHOW = ["-47", "1535"]

faults = []
START = time.monotonic()


def phase(text):
    print(f"{time.monotonic() - START:6.1f} s {text}", flush=True)


def fault(text):
    faults.append(text)
    print("FAULT: " + text, flush=True)


program_process = None


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Polls probe() while pumping events until it returns something true."""
    deadline = time.monotonic() + seconds
    while True:
        if program_process is not None and program_process.poll() is not None:
            raise TimeoutError(f"the program ended with code {program_process.returncode} "
                               f"while waiting for {what}")
        try:
            result = probe()
        except GLib.Error:
            result = None  # the bus or the program is still starting
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {seconds} s for {what}")
        pump(0.1)


def pump(seconds):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def fresh_name(node):
    node.clear_cache()
    return node.name


def find_program():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.name == "bramblox-wiki":
            return app
    return None


# Roles that hold no value box: the walk does not look inside them, which
# keeps the number of calls over the bus, and so the time, small.
LEAVES = {"text", "combo box", "table", "label", "push button", "page tab list", "image",
          "check box"}


def walk(node, found=None):
    """Every descendant by role, not looking inside a leaf."""
    found = {} if found is None else found
    for child in children(node):
        role = child.getRoleName()
        found.setdefault(role, []).append(child)
        if role not in LEAVES:
            walk(child, found)
    return found


def page_holder(node):
    """The child of node that holds pages: a plain filler, not a layered pane."""
    holders = [c for c in children(node) if c.getRoleName() == "filler" and c.childCount]
    for c in children(node):
        if c.getRoleName() == "layered pane":
            fault(f"a page holder under {node.name or node.getRoleName()} is a layered pane")
    return holders[0]


def tab_pages(window):
    """(title, page) for every tab page of the window, the item list, and the
    header lists with their page holders."""
    pages = []
    lists = []
    tab_controls = []
    container = page_holder(window)
    if container.name != "物品":
        fault(f"the page container is named {container.name!r}, not 物品")
    for page in children(container):
        for part in children(page):
            role = part.getRoleName()
            if role == "table":
                lists.append(part)
                continue
            parts = children(part)
            headers = [p for p in parts if p.getRoleName() == "page tab list"]
            if headers:
                stack = page_holder(part)
                tab_controls.append((headers[0], stack))
                titles = [t.name for t in children(headers[0]) if t.getRoleName() == "page tab"]
                pages.extend(zip(titles, children(stack)))
    return pages, lists[0], tab_controls


def check_tab_controls(tab_controls):
    """Headers selectable, the current one alone selected, none focused; pages
    named by their titles, and their holder by the page it shows."""
    for headers, stack in tab_controls:
        tabs = children(headers)
        if any(t.getRoleName() != "page tab" for t in tabs):
            fault(f"tab headers {[t.getRoleName() for t in tabs]}: not only page tabs")
        selected = [t.name for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]
        if selected != [tabs[0].name]:
            fault(f"selected tab headers {selected}, expected {[tabs[0].name]}")
        for t in tabs:
            states = t.getState()
            if not states.contains(pyatspi.STATE_SELECTABLE):
                fault(f"tab header {t.name} not selectable")
            if states.contains(pyatspi.STATE_FOCUSED):
                fault(f"tab header {t.name} focused")
        names = [p.name for p in children(stack)]
        if names != [t.name for t in tabs]:
            fault(f"tab pages named {names}, expected {[t.name for t in tabs]}")
        if stack.name != tabs[0].name:
            fault(f"tab page holder named {stack.name!r}, expected {tabs[0].name}")


def labelled_by(node):
    """The captions labelling node; Qt adds its group box's title, which is none."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
            names.extend(t.name for t in targets if t.getRoleName() == "label")
    return names


def check_window(window):
    if window.getRoleName() != "frame":
        fault(f"the window's role is {window.getRoleName()}, not frame")
    # Check boxes, checked and pressed for the page showing: Qt 6.4 reports
    # no toggle buttons, and a screen reader speaks no state of a push button.
    buttons = [c for c in children(window) if c.getRoleName() == "check box"]
    checked = {b.name: b.getState().contains(pyatspi.STATE_CHECKED) for b in buttons}
    pressed = {b.name: b.getState().contains(pyatspi.STATE_PRESSED) for b in buttons}
    expected = {"物品": True, "NPC": False, "BUFF": False}
    if checked != expected or pressed != expected:
        fault(f"side buttons checked: {checked}, pressed: {pressed}; only 物品 expected")


def check_tab_page(title, controls):
    boxes = controls.get("text", [])
    names = [b.name for b in boxes]
    if names != EXPECTED_BOXES.get(title):
        fault(f"{title}: boxes named {names}, expected {EXPECTED_BOXES.get(title)}")
    repeated = sorted({n for n in names if names.count(n) > 1})
    if repeated:
        fault(f"{title}: several boxes named {repeated}")
    multi_line = [b for b in boxes if b.getState().contains(pyatspi.STATE_MULTI_LINE)]
    if len(multi_line) != MULTI_LINE_BOXES.get(title, 0):
        fault(f"{title}: {len(multi_line)} multi-line boxes reachable as text")
    for box in multi_line:
        if box.parent.getRoleName() == "frame":
            fault(f"{title}: multi-line box {box.name} sits in a frame")
        # Read by lines, as a screen reader reads a box line by line.
        line = tuple(box.queryText().getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START))
        if line != (MISSING, 0, 1):
            fault(f"{title}: multi-line box {box.name} reads its first line as {line}, "
                  f"not {MISSING}")
    for box in boxes:
        states = box.getState()
        typed_in = title == "搜索"  # the keyword box; every other box is read-only
        if not typed_in:
            read = box.queryText().getText(0, -1).strip()
            if read != MISSING:
                fault(f"{title}: box {box.name} reads {read!r} with no value, not {MISSING}")
        answers_word_questions(title, box)
        if states.contains(pyatspi.STATE_EDITABLE) != typed_in:
            fault(f"{title}: box {box.name} editable: {not typed_in}")
        if states.contains(pyatspi.STATE_READ_ONLY) == typed_in:
            fault(f"{title}: box {box.name} read-only: {typed_in}")
        for label in labelled_by(box):
            label = label.rstrip(":：")  # a caption's colon is not read out
            if box.name != label and not box.name.endswith(" " + label):
                fault(f"{title}: box {box.name} labelled by {label}")
    pictures = [p.name for p in controls.get("image", [])]
    if pictures != (["图标"] if title in MULTI_LINE_BOXES else []):
        fault(f"{title}: pictures named {pictures}")
    for combo in controls.get("combo box", []):
        if "类型" not in labelled_by(combo):
            fault(f"{title}: drop-down list labelled by {labelled_by(combo)}, not 类型")
        # The entry is the list's own text; no popup entries to go stale.
        if combo.name != "无" or combo.childCount != 0:
            fault(f"{title}: drop-down list reads {combo.name!r} with {combo.childCount} children")
    # Every box linked to a caption is the caption's "label for" in turn.
    for box in boxes:
        for relation in box.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            for i in range(relation.getNTargets()):
                label = relation.getTarget(i)
                if label.getRoleName() != "label":
                    continue
                back = [r.getTarget(j) for r in label.getRelationSet()
                        if r.getRelationType() == pyatspi.RELATION_LABEL_FOR
                        for j in range(r.getNTargets())]
                if box not in back:
                    fault(f"{title}: {label.name} labels {box.name} but is no label for it")


def answers_word_questions(title, box):
    """A screen reader asks for the word at the caret as the caret moves: the
    program must answer, also where the text does not start with a word."""
    text = box.queryText()
    try:
        for offset in range(text.characterCount + 1):
            text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_WORD_START)
    except GLib.Error as error:
        fault(f"{title}: box {box.name} gives no word at {offset}: {error}")


def show_item(pages, number):
    """Searches for the item's number and clicks its row, as a user would."""
    search = pages["搜索"]
    keyword = search["text"][0]
    button = [b for b in search["push button"] if b.name == "搜索"][0]
    wait_for("the search controls", lambda: keyword.getState().contains(pyatspi.STATE_ENABLED))
    keyword.queryEditableText().setTextContents(number)
    answers_word_questions("搜索", keyword)  # the number starts with "-"
    action = button.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
    table = pages["table"].queryTable()

    def first_row():
        if table.nRows != 2:  # the item and the empty last row
            return None
        cell = table.getAccessibleAt(0, 0)
        return cell if cell.name == number else None

    cell = wait_for(f"the list to show item {number}", first_row)
    phase(f"item {number} listed")
    x, y, width, height = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")


def check_rewritten_captions(pages, announced):
    changed = set()
    for number in ITEMS_TO_SHOW:
        show_item(pages, number)
        for title, label_index, box_index in REWRITTEN_CAPTIONS:
            label = pages[title]["label"][label_index]
            box = pages[title]["text"][box_index]
            initial = EXPECTED_BOXES[title][box_index]
            if label_index == 6:  # 合成 shows its yield once an item is shown
                wait_for(f"item {number}'s details", lambda: fresh_name(label) != initial, 10)
            try:
                wait_for(f"the box under {fresh_name(label)} to follow it",
                         lambda: fresh_name(box) == fresh_name(label), 5)
            except TimeoutError:
                fault(f"item {number}: box named {fresh_name(box)} under the caption "
                      f"{fresh_name(label)}")
                continue
            if box.name != initial:
                changed.add(initial)
                try:
                    wait_for(f"the announcement of {box.name}",
                             lambda: ("text", box.name) in announced, 5)
                except TimeoutError:
                    fault(f"the new name {box.name} was never announced")
    for title, _, box_index in REWRITTEN_CAPTIONS:
        initial = EXPECTED_BOXES[title][box_index]
        if initial not in changed:
            fault(f"no item shown rewrote the caption {initial}")


def check_rebuild_heard(pages, heard):
    """The last search listed one item: the list says so in its description
    and a notification says it aloud."""
    table = pages["table"]
    expected = f"{table.queryTable().nRows - 1} 个结果"
    try:
        wait_for(f"the notification {expected}",
                 lambda: ("showing", "notification", expected, 1) in heard, 5)
    except TimeoutError:
        fault(f"no notification {expected!r} after a rebuild")
    try:
        wait_for("the list's new description",
                 lambda: ("description", "table", expected, 0) in heard, 5)
    except TimeoutError:
        fault(f"the list's description never changed to {expected!r}")
    table.clear_cache()
    if table.description != expected:
        fault(f"the list describes itself as {table.description!r}, not {expected!r}")


def check_tab_change(tab_controls, heard):
    """A header's action switches the page: the new header is selected, the
    old one not, the page holder takes the new page's name, and (the focus
    being outside the page) the title is said."""
    headers, stack = tab_controls[0]
    tabs = children(headers)
    action = tabs[1].queryAction()
    action.doAction(0)
    for event, expect in [(("selected", "page tab", tabs[1].name, 1), "selected"),
                          (("selected", "page tab", tabs[0].name, 0), "unselected"),
                          (("showing", "notification", tabs[1].name, 1), "announced")]:
        try:
            wait_for(f"{tabs[1].name} {expect}", lambda: event in heard, 5)
        except TimeoutError:
            fault(f"switching to {tabs[1].name}: no event {event}")
    if fresh_name(stack) != tabs[1].name:
        fault(f"the tab page holder is named {stack.name!r} on page {tabs[1].name}")
    tabs[0].queryAction().doAction(0)


# A table is looked into only while it is this small: the list holds one
# search's results then, not thousands of rows.
MOST_CELLS_LOOKED_AT = 200


def says_focused(node):
    node.clear_cache()
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def focused_objects(node, found=None):
    """Every object that says it has the focus, the cells of a table apart:
    (objects, cells)."""
    found = ([], []) if found is None else found
    for child in children(node):
        role = child.getRoleName()
        if says_focused(child):
            found[0].append(f"{role} {child.name}")
        if role == "table":
            if child.childCount > MOST_CELLS_LOOKED_AT:
                fault(f"the table has {child.childCount} children, too many to look into")
                continue
            found[1].extend(f"{c.getRoleName()} {c.name}" for c in children(child)
                            if says_focused(c))
        elif role not in {"combo box", "page tab list"}:
            focused_objects(child, found)
    return found


def check_one_focus(window, pages, heard):
    """The list has the focus after the click on its first row: it alone
    says so outside the table, and inside it only the clicked cell, which
    the focus event named. When another control takes the focus, no cell
    keeps it, and the cell tells that it lost it; back in the list, the
    same cell has it again, and loses it again."""
    table = pages["table"]
    current = table.queryTable().getAccessibleAt(0, 0)
    cell = f"{current.getRoleName()} {current.name}"
    if ("focused", "table cell", current.name, 1) not in heard:
        fault(f"no focus event named the clicked cell {current.name}")
    keyword = pages["搜索"]["text"][0]
    in_list = ([f"table {table.name}"], [cell])
    in_box = ([f"text {keyword.name}"], [])
    steps = [("the list", table, in_list), ("the keyword box", keyword, in_box),
             ("the list again", table, in_list), ("the keyword box again", keyword, in_box)]
    lost = ("focused", "table cell", current.name, 0)
    for step, (what, target, focused) in enumerate(steps):
        if step > 0:
            heard.discard(lost)
            target.queryComponent().grabFocus()
        try:
            wait_for(f"the focus on {what}", lambda: says_focused(target), 5)
        except TimeoutError:
            fault(f"the focus never went to {what}")
            continue
        pump(0.3)
        found = focused_objects(window)
        if found != focused:
            fault(f"focus on {what}: objects {found[0]} and cells {found[1]} say they "
                  f"have it, not {focused[0]} and {focused[1]}")
        if target is keyword:
            try:
                wait_for("the cell's lost focus", lambda: lost in heard, 5)
            except TimeoutError:
                fault(f"focus on {what}: the cell {current.name} never said it lost the focus")


def main():
    program = sys.argv[1]
    announced = set()
    heard = set()

    def on_name_change(event):
        try:
            announced.add((event.source.getRoleName(), event.source.name))
        except GLib.Error:
            pass  # the source has gone

    def on_event(event):
        try:
            source = event.source
            role = source.getRoleName()
            if event.type.startswith("object:state-changed:showing") and role == "notification":
                heard.add(("showing", role, fresh_name(source), event.detail1))
            elif event.type.startswith("object:property-change:accessible-description"):
                source.clear_cache()
                heard.add(("description", role, source.description, 0))
            elif event.type.startswith("object:state-changed:selected") and role == "page tab":
                heard.add(("selected", role, source.name, event.detail1))
            elif event.type.startswith("object:state-changed:focused") and role == "table cell":
                heard.add(("focused", role, source.name, event.detail1))
        except GLib.Error:
            pass

    # Listening from the start, so the ready caption's announcement is heard.
    wait_for("the accessibility bus", lambda: pyatspi.Registry.getDesktop(0))
    pyatspi.Registry.registerEventListener(on_name_change,
                                           "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                           "object:property-change:accessible-description",
                                           "object:state-changed:selected",
                                           "object:state-changed:focused")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    global program_process
    child = subprocess.Popen([program], env=environment)
    program_process = child
    try:
        app = wait_for("the program on the accessibility bus", find_program)
        window = wait_for("the window", lambda: app.childCount > 0 and app.getChildAtIndex(0))
        wait_for("the ready caption", lambda: fresh_name(window) == READY_CAPTION)
        phase("ready")
        check_window(window)
        try:
            wait_for("the ready caption's announcement",
                     lambda: ("frame", READY_CAPTION) in announced, 5)
        except TimeoutError:
            fault("the window's new name was never announced")
        pages = {}
        tabs, item_list, tab_controls = tab_pages(window)
        check_tab_controls(tab_controls)
        for title, page in tabs:
            controls = walk(page)
            check_tab_page(title, controls)
            pages.setdefault(title, controls)
        pages["table"] = item_list
        phase("tree walked")

        check_rewritten_captions(pages, announced)
        check_rebuild_heard(pages, heard)
        check_tab_change(tab_controls, heard)
        check_one_focus(window, pages, heard)
        phase("events heard")
    except TimeoutError as error:
        fault(str(error))
    finally:
        child.terminate()
        try:
            child.wait(10)
        except subprocess.TimeoutExpired:
            child.kill()
    if faults:
        print(f"{len(faults)} accessibility faults", flush=True)
        return 1
    print("the accessible tree is as a screen reader needs it", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
