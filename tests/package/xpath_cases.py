#!/usr/bin/python3
"""Writes xpath_cases.txt, the table of the XPath filter test: documents, expressions, and
for every expression the filter takes, the nodes an XPath 1.0 evaluator (xmllint) selects.

Run it by hand after changing the cases below (it needs xmllint); the test reads only the
table it wrote, so that the expected matches are fixed data, not a tool run at test time.

    python3 tests/package/xpath_cases.py > tests/package/data/xpath_cases.txt

Every element of a document carries a unique id. A selected node is written as the id of an
element, "t:" and the text of a text node, "c:" and the text of a comment, "p:" and the
target of a processing instruction; bytes up to the space and "%" as %XX. "{kvd}" stands
for the document namespace, bound to the prefix kvd for the expressions.
"""
import subprocess
import sys
import tempfile
import xml.dom.minidom

KVD = "http://ns.tarvo.com/kvd/2008/"

# (document, expressions the filter takes, expressions it refuses with code 2)
CASES = [
    (
        "<r id='r'><a id='a1' x='1'><b id='b1'/><b id='b2' k='v'/><c id='c1'><b id='b3'/></c></a>"
        "<b id='b4'/><a id='a2' x='2'><b id='b5' k='w'/><a id='a3'><b id='b6'/><b id='b7' k=''/></a></a>"
        "<c id='c2'/><b id='b8'/></r>",
        [
            "/r", "/a", "//a", "//b", "//*", "/r/a", "/r/*", "/r/*/b", "//a/b", "//a//b", "//a//a",
            "/r//b", "//c/b", "//a/*/b", "//a/a/b",
            # positions of child steps, also after "//" and child::
            "//a[1]", "//a[2]", "//b[1]", "//b[2]", "//b[3]", "//a/b[2]", "//a//b[2]", "/r/*[2]",
            "//*[3]", "/r/b[1]", "//child::b[2]", "/child::r/child::a[2]", "/r/a[2]/a/b[2]",
            "//b[4294967295]",
            # attribute tests, alone and with positions on either side
            "//a[@x]", "//a[@x='1']", "//a[@x!='1']", "//b[@k]", "//b[@k='']", "//b[@k!='']",
            "//b[@k='v']", "//b[@k=\"w\"]", "//*[@k]", "//b[@k][1]", "//b[@k][2]", "//b[2][@k]",
            "//a[@x][@x!='1']", "//a[@x='1'][@x='2']", "//*[@id='c1']/b", "//a[@x='2']//b[@k]",
            "//b[@z]", "//a[@x][1]/b[@k][1]",
            # other axes, without positions
            "//a/descendant::b", "//a/descendant-or-self::b", "//a/descendant-or-self::a",
            "//a/descendant-or-self::*", "/descendant::b", "/descendant-or-self::a", "//descendant::c",
            "//a/following-sibling::b", "//a/following-sibling::*", "//b/following-sibling::a",
            "//b/following-sibling::b", "//a/following-sibling::c/b", "//b/following-sibling::*[@k]",
            "//a/self::a", "//*/self::b", "//*[@k]/self::b", "//a/.", "//a/./b", "//node()/self::*",
            "//a/self::node()", "//a[@x]/following-sibling::b", "//b/following-sibling::b/following-sibling::b",
            "/r/a/following-sibling::a/b", "//a/descendant-or-self::node()/b[1]", "//a/descendant-or-self::*/b[2]",
            "//a/descendant-or-self::c/b", "//a/descendant::*/b",
            "//a/node()", "//node()", "/r/node()", "/node()", "//a/*", "//a//*[@k]",
        ],
        [
            # "or", "and" and other operators inside a predicate
            "//a[@x='1' or @x='2']", "//a[@x='1' and @x='2']", "//a[@x='1' or @y]", "//b[@k='v' or 1]",
            "//a[@x='1' = 'a']", "//a[@x='1' + 1]", "//a[@x='1' div 2]", "//a[@x='1' mod 2]",
            "//a[@x='1' * 2]", "//a[@x='1' - 1]", "//a[1 or 2]", "//a[1 and 2]",
            "//a[1 + 1]", "//a[1 = 1]",
            # attribute tests it cannot evaluate: any attribute, no name
            "//a[@*]", "//*[@*]", "//a[@]", "//a[attribute::*]",
            # a bare literal
            "//a['lit']", "//a['']", "//a[\"x\"]", "//a['a'='a']",
            # operators and numbers after a predicate
            "//a[@x] and 3", "//a[@x] or //b", "//a[@x]=1", "//a[@x] != 1", "//a[1] < 2", "//a[1] > 2",
            "//a[1] <= 2", "//a[1] >= 2", "//a[1] 2", "//a[@x] | //b", "//a[1]/b[1] = 1",
            # positions on steps other than child steps
            "//a/descendant::b[1]", "//a/descendant::b[2]", "//a/descendant-or-self::b[1]",
            "/descendant::b[2]", "//descendant::b[1]", "//a/following-sibling::b[1]",
            "//b/following-sibling::*[2]", "//a/self::a[1]", "//a/.[1]", "//a/self::*[@x][1]",
            # more than one position on a step
            "//b[2][1]", "//b[1][1]", "//a[@x][1][1]", "//b[2][@k][1]",
            # a step narrowed by self:: after a position counted other elements
            "//*[2]/self::b", "//node()[2]/self::*", "//*[1]/self::a/b",
            # self steps after "//", whose node is any below the step before
            "//a//self::b", "//a//self::a", "//a//.", "//*//self::b",
            # two axes for one step, and self:: on a node() step
            "//a/child::self::b", "//a/descendant::child::b", "//node()/self::a",
            # following siblings of nodes the filter does not see as steps
            "//following-sibling::b", "//node()/following-sibling::b", "//a//following-sibling::b",
            "/following-sibling::b", "//a/descendant-or-self::node()/following-sibling::b",
        ],
    ),
    (
        "<!--top--><r id='r'>x<a id='a1'>y<!--c1--><b id='b1'>z</b><?t d?>w</a><?u e?>"
        "<a id='a2'><!--c2-->v<b id='b2'/></a>u<b id='b3'/></r><?t after?><!--end-->",
        [
            "//text()", "//a/text()", "/r/text()", "//b/text()", "//comment()", "//a/comment()",
            "/comment()", "//processing-instruction()", "//processing-instruction('t')",
            "/processing-instruction('t')", "//a/processing-instruction()", "//r/processing-instruction('u')",
            "//node()", "/node()", "/r/node()", "//a/node()", "/r/node()[2]", "/r/node()[4]",
            "//a/node()[1]", "//a/node()[3]", "/node()[2]", "/node()[3]", "//node()[2]",
            "//a/node()/b", "//a/node()/text()", "//a//node()", "//a//text()", "//a//comment()",
            "//*", "//a", "//a[2]", "//b[1]", "//a/b", "//a/following-sibling::node()",
            "//a/following-sibling::text()", "//a/following-sibling::comment()", "/r/following-sibling::comment()",
            "/r/following-sibling::processing-instruction()", "//b/following-sibling::node()",
            "//a/following-sibling::b", "//a/descendant::text()", "//a/descendant-or-self::node()",
            "//a/node()[@id]", "//node()[@id='b1']", "//a/self::node()/b", "//a/node()[@id][1]",
            "//node()[@id]/self::*",
        ],
        [
            "//text()[1]", "//a/following-sibling::node()[1]", "//a/node()/following-sibling::b",
            "//a/node()[2]/self::*",
        ],
    ),
    (
        "<r id='r' xmlns:k='{kvd}' xmlns:o='urn:other'><k:a id='1' b='x'/><o:a id='2' k:b='x'/>"
        "<a id='3' b='y' k:b='y'/><k:b id='4'><k:a id='5'/><a id='6' b='x'/></k:b>"
        "<n xmlns='{kvd}' id='7'><a id='8'/></n></r>",
        [
            "//kvd:a", "//a", "//kvd:*", "//kvd:b/kvd:a", "//kvd:b/a", "//kvd:b/*", "//*[@b='x']",
            "//a[@b]", "//a[@kvd:b]", "//*[@kvd:b='y']", "//*[@kvd:b!='y']", "//a[@b!='x']",
            "//kvd:n/kvd:a", "//kvd:a[2]", "//kvd:*[1]", "//*/self::kvd:a", "//kvd:*/self::kvd:b",
            "//kvd:b/following-sibling::kvd:n", "//kvd:a/following-sibling::*", "/r/kvd:b//kvd:a",
            "//kvd:a/self::kvd:*", "//kvd:*/self::kvd:b", "//kvd:*[@b]/self::kvd:a",
        ],
        [
            "//kvd:a[@*]", "//kvd:*[2]/self::kvd:a", "//a/self::kvd:a", "//kvd:a/self::a", "//kvd:a/self::kvd:b",
        ],
    ),
    (
        "<a id='1'><a id='2'><b id='3'><a id='4'/><b id='5'><a id='6'/></b></b><a id='7'/></a>"
        "<b id='8'/><a id='9'><b id='10'><b id='11'/></b></a></a>",
        [
            "//a", "/a", "/a/a", "//a/a", "//a//a", "//a/b", "//a//b", "//b//a", "//a/b/a",
            "//a/*/a", "//b/a[1]", "//a[1]/b", "//a[2]", "//a/a[2]", "//b/b", "//b//b", "//a//b//a",
            "//a//b/a", "/a//b[1]", "//*[2]", "//b[@id]/a", "//a/descendant::b", "//b/descendant::a",
            "//a/descendant-or-self::a", "//a/descendant-or-self::b/a", "//a/descendant-or-self::*/b",
            "//a/following-sibling::b", "//a/following-sibling::a", "//b/following-sibling::a/b",
            "//a/following-sibling::*/b", "//a[@id='2']/following-sibling::*//b",
            "//a/b/following-sibling::a", "//*/self::a//b", "//a/descendant::b/following-sibling::*",
            "//a/child::a", "//child::a/b", "//a//child::b", "//a/descendant-or-self::a/b[1]",
            "//child::b[1]", "//a//child::a[2]",
        ],
        [
            "//a/descendant::a[2]", "//a/following-sibling::a[1]",
        ],
    ),
]


def escape(text):
    out = []
    for ch in text:
        if ord(ch) <= 0x20 or ch == "%":
            out.append("%%%02X" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


def label(node):
    if node.nodeType == node.ELEMENT_NODE:
        return node.getAttribute("id")
    if node.nodeType == node.TEXT_NODE:
        return "t:" + escape(node.data)
    if node.nodeType == node.COMMENT_NODE:
        return "c:" + escape(node.data)
    if node.nodeType == node.PROCESSING_INSTRUCTION_NODE:
        return "p:" + escape(node.target)
    raise ValueError("unexpected node type %d" % node.nodeType)


def nodes_in_order(document):
    """(label, locator) of every node below the document node, in document order. A node is
    located by its parent and its place among the parent's children: the child axis keeps
    document order, where the evaluator's sort of a whole document's nodes does not."""
    dom = xml.dom.minidom.parseString(document)
    dom.normalize()
    out = []

    def walk(node, parent):
        for place, child in enumerate(node.childNodes, 1):
            out.append((label(child), "%s/node()[%d]" % (parent, place)))
            if child.nodeType == child.ELEMENT_NODE:
                walk(child, "//*[@id='%s']" % child.getAttribute("id"))

    walk(dom, "")
    return out


def numbers(document, queries):
    """count() of each query, in one xmllint shell."""
    with tempfile.NamedTemporaryFile("w", suffix=".xml", encoding="utf-8") as f:
        f.write(document)
        f.flush()
        script = "setns kvd=%s\n" % KVD + "".join("xpath count(%s)\n" % q for q in queries)
        run = subprocess.run(["xmllint", "--shell", f.name], input=script, capture_output=True, text=True,
                             check=True)
    found = []
    for line in run.stdout.split("\n"):
        marker = "Object is a number : "
        at = line.find(marker)
        if at >= 0:
            found.append(int(line[at + len(marker):]))
    if len(found) != len(queries):
        raise RuntimeError("xmllint answered %d of %d queries: %s" % (len(found), len(queries), run.stderr))
    return found


def selected(document, nodes, expression):
    queries = [expression] + ["(%s) | %s" % (expression, locator) for _, locator in nodes]
    answers = numbers(document, queries)
    total = answers[0]
    chosen = [name for (name, _), answer in zip(nodes, answers[1:]) if answer == total]
    if len(chosen) != total:
        raise RuntimeError("%s selects nodes outside //node()" % expression)
    return chosen


def main():
    out = sys.stdout
    out.write("# Generated by tests/package/xpath_cases.py with xmllint's XPath 1.0; change the cases there.\n")
    out.write("# doc<TAB>document | match<TAB>expression<TAB>selected nodes | refuse<TAB>expression<TAB>code\n")
    for document, accepted, refused in CASES:
        real = document.replace("{kvd}", KVD)
        nodes = nodes_in_order(real)
        if numbers(real, ["//node()"])[0] != len(nodes):
            raise RuntimeError("node counts differ for " + document)
        out.write("doc\t%s\n" % document)
        for expression in accepted:
            out.write("match\t%s\t%s\n" % (expression, " ".join(selected(real, nodes, expression))))
        for expression in refused:
            out.write("refuse\t%s\t2\n" % expression)


if __name__ == "__main__":
    main()
