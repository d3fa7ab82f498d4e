// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures' document (cards/cards.svg) read and painted on a canvas. The document is
// our own tool's (tools/SvgSheet), one definition a line, in a small part of SVG: groups,
// paths, <use> of a path or a group, transforms (matrix, translate), fills and strokes
// with their opacities, clip paths and gradients in user space. That part is painted here
// as the browser would paint the document, and nothing else: an element or an attribute
// the tool does not write is passed over.

interface Node {
    tag: string;
    attrs: Record<string, string>;
    children: Node[];
    // Read once, the first time the node is drawn: its transform, and whether it sets a style.
    matrix?: number[] | null;
    styled?: boolean;
}

const Drawn = new Set(['g', 'use', 'path', 'symbol']);

// What a shape inherits from the groups and uses around it (SVG's initial values first).
interface Style {
    fill: string;
    stroke: string;
    width: number;
    cap: CanvasLineCap;
    join: CanvasLineJoin;
    fillOpacity: number;
    strokeOpacity: number;
    rule: CanvasFillRule;
}

const Initial: Style = {
    fill: '#000000',
    stroke: 'none',
    width: 1,
    cap: 'butt',
    join: 'miter',
    fillOpacity: 1,
    strokeOpacity: 1,
    rule: 'nonzero',
};

const Inherited = ['fill', 'stroke', 'stroke-width', 'stroke-linecap', 'stroke-linejoin', 'fill-opacity', 'stroke-opacity', 'fill-rule'];

// A depth no picture of ours comes near: a damaged document's use of itself stops there.
const MaxDepth = 32;

export class SymbolSheet {
    private readonly lines = new Map<string, string>(); // id -> the line defining it (or its symbol)
    private readonly nodes = new Map<string, Node>(); // id -> its element, once read
    private readonly paths = new Map<Node, Path2D>();

    constructor(text: string) {
        for (const line of text.split('\n')) {
            const id = /^<\w+ id="([^"]+)"/.exec(line)?.[1];
            if (!id)
                continue;
            this.lines.set(id, line);
            // A group within a symbol (an English court card uses its French card's beginning).
            for (const inner of line.matchAll(/<g id="([^"]+)"/g))
                if (inner[1] !== id)
                    this.lines.set(inner[1], line);
        }
    }

    Has(id: string): boolean {
        return this.lines.has(id);
    }

    // The element of that id, its line read the first time it is needed.
    Node(id: string): Node | undefined {
        const known = this.nodes.get(id);
        if (known)
            return known;
        const line = this.lines.get(id);
        if (line === undefined)
            return undefined;
        const root: Node = { tag: '', attrs: {}, children: [] };
        const open = [root];
        for (const tag of line.matchAll(/<(\/?)(\w+)([^>]*?)(\/?)>/g)) {
            if (tag[1]) {
                if (open.length > 1)
                    open.pop();
                continue;
            }
            const attrs: Record<string, string> = {};
            for (const a of tag[3].matchAll(/([\w:-]+)="([^"]*)"/g))
                attrs[a[1]] = a[2];
            const node: Node = { tag: tag[2], attrs, children: [] };
            open[open.length - 1].children.push(node);
            if (attrs.id && !this.nodes.has(attrs.id))
                this.nodes.set(attrs.id, node);
            if (!tag[4])
                open.push(node);
        }
        return this.nodes.get(id);
    }

    Path(node: Node): Path2D {
        let path = this.paths.get(node);
        if (!path) {
            path = new Path2D(node.attrs.d ?? '');
            this.paths.set(node, path);
        }
        return path;
    }
}

// Draws a symbol to fill a canvas of width x height pixels (its viewBox scaled to it).
export function PaintSymbol(sheet: SymbolSheet, context: CanvasRenderingContext2D, id: string, width: number, height: number): void {
    const symbol = sheet.Node(id);
    if (!symbol)
        return;
    const box = (symbol.attrs.viewBox ?? `0 0 ${width} ${height}`).split(/[\s,]+/).map(Number);
    context.save();
    context.scale(width / (box[2] || width), height / (box[3] || height));
    context.translate(-box[0] || 0, -box[1] || 0);
    context.miterLimit = 4; // SVG's, not the canvas's 10
    new Painter(sheet, context).Children(symbol, Initial, 0);
    context.restore();
}

class Painter {
    constructor(
        private readonly sheet: SymbolSheet,
        private readonly context: CanvasRenderingContext2D,
    ) {}

    Children(node: Node, style: Style, depth: number): void {
        for (const child of node.children)
            this.Draw(child, style, depth);
    }

    private Draw(node: Node, inherited: Style, depth: number): void {
        const a = node.attrs;
        if (depth > MaxDepth || !Drawn.has(node.tag))
            return; // definitions (clip paths, gradients) are drawn where they are used
        const context = this.context;
        node.matrix ??= a.transform ? Matrix(a.transform) : null;
        const saved = node.matrix !== null || a['clip-path'] !== undefined;
        if (saved) {
            context.save();
            if (node.matrix) {
                const m = node.matrix;
                context.transform(m[0], m[1], m[2], m[3], m[4], m[5]);
            }
            if (a['clip-path'])
                context.clip(this.Clip(a['clip-path']));
        }
        const style = Restyled(node, inherited);
        if (node.tag === 'use') {
            const target = this.sheet.Node((a.href ?? '').replace(/^#/, ''));
            if (target?.tag === 'path')
                this.Shape(target, Restyled(target, style));
            else if (target)
                this.Children(target, Restyled(target, style), depth + 1);
        } else if (node.tag === 'path') {
            this.Shape(node, style);
        } else {
            this.Children(node, style, depth + 1);
        }
        if (saved)
            context.restore();
    }

    private Clip(value: string): Path2D {
        const clip = new Path2D();
        const node = this.sheet.Node(Reference(value));
        for (const child of node?.children ?? [])
            if (child.tag === 'path')
                clip.addPath(this.sheet.Path(child));
        return clip;
    }

    private Ink(value: string): string | CanvasGradient {
        if (!value.startsWith('url('))
            return value;
        const g = this.sheet.Node(Reference(value));
        if (!g)
            return 'transparent';
        const n = (name: string) => Number(g.attrs[name] ?? 0);
        const gradient =
            g.tag === 'radialGradient'
                ? this.context.createRadialGradient(n('cx'), n('cy'), 0, n('cx'), n('cy'), n('r'))
                : this.context.createLinearGradient(n('x1'), n('y1'), n('x2'), n('y2'));
        for (const stop of g.children)
            if (stop.tag === 'stop')
                gradient.addColorStop(Math.min(1, Math.max(0, Number(stop.attrs.offset ?? 0))), stop.attrs['stop-color'] ?? '#000000');
        return gradient;
    }

    private Shape(node: Node, s: Style): void {
        const context = this.context;
        const path = this.sheet.Path(node);
        if (s.fill !== 'none') {
            context.globalAlpha = s.fillOpacity;
            context.fillStyle = this.Ink(s.fill);
            context.fill(path, s.rule);
        }
        if (s.stroke !== 'none' && s.width > 0) {
            context.globalAlpha = s.strokeOpacity;
            context.strokeStyle = this.Ink(s.stroke);
            context.lineWidth = s.width;
            context.lineCap = s.cap;
            context.lineJoin = s.join;
            context.stroke(path);
        }
        context.globalAlpha = 1;
    }
}

// "matrix(a b c d e f)" or "translate(x y)", as a matrix; null for anything else.
function Matrix(value: string): number[] | null {
    const v = (/\(([^)]*)\)/.exec(value)?.[1] ?? '').split(/[\s,]+/).map(Number);
    if (value.startsWith('matrix') && v.length === 6 && v.every(Number.isFinite))
        return v;
    if (value.startsWith('translate') && Number.isFinite(v[0]))
        return [1, 0, 0, 1, v[0], Number.isFinite(v[1]) ? v[1] : 0];
    return null;
}

// "url(#k0)" -> "k0"
function Reference(value: string): string {
    return /url\(#([^)]+)\)/.exec(value)?.[1] ?? '';
}

function Restyled(node: Node, s: Style): Style {
    const a = node.attrs;
    node.styled ??= Inherited.some((name) => name in a);
    if (!node.styled)
        return s;
    const number = (name: string, fallback: number) => {
        const v = Number(a[name]);
        return a[name] !== undefined && Number.isFinite(v) ? v : fallback;
    };
    return {
        fill: a.fill ?? s.fill,
        stroke: a.stroke ?? s.stroke,
        width: number('stroke-width', s.width),
        cap: (a['stroke-linecap'] as CanvasLineCap | undefined) ?? s.cap,
        join: (a['stroke-linejoin'] as CanvasLineJoin | undefined) ?? s.join,
        fillOpacity: number('fill-opacity', s.fillOpacity),
        strokeOpacity: number('stroke-opacity', s.strokeOpacity),
        rule: (a['fill-rule'] as CanvasFillRule | undefined) ?? s.rule,
    };
}
