// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures in the page: the symbols of cards/cards.svg (export_web_cards),
// painted by the desktop's own code, shown with <use> and drawn sharp at any size.
const SvgNamespace = 'http://www.w3.org/2000/svg';
const SpentReserveCard = 400;
const HappyFace = 1001;
const SadFace = 1002;

// A card's symbol, named <deck>_<id>: "classique_13", "moderne-4-en_25"; none for a code
// without a picture. (Others: "title", "burst-<look>_<suit>".)
export function PictureId(deck: string, code: number): string {
    const known = (code >= 1 && code <= 52) || code === SpentReserveCard || code === HappyFace || code === SadFace;
    return known ? `${deck}_${code}` : '';
}

// The document holds every deck, hundreds of pictures: put whole into the page it would
// cost the first table most of its time. Its lines are kept as text, and a picture goes
// into the page the first time it is shown, with the shapes it uses (a line each, as the
// tool writes them).
class PictureSheet {
    private readonly lines = new Map<string, string>(); // id -> the line defining it
    private readonly owners = new Map<string, string>(); // a group within a symbol -> the symbol
    private readonly installed = new Set<string>();
    private pending: string[] = [];
    private flushing = false;
    private readonly holder: SVGSVGElement;

    constructor(text: string) {
        for (const line of text.split('\n')) {
            const id = /^<\w+ id="([^"]+)"/.exec(line)?.[1];
            if (!id)
                continue;
            this.lines.set(id, line);
            for (const inner of line.matchAll(/<g id="([^"]+)"/g))
                if (inner[1] !== id)
                    this.owners.set(inner[1], id);
        }
        this.holder = document.createElementNS(SvgNamespace, 'svg');
        this.holder.id = 'pictures';
        this.holder.setAttribute('aria-hidden', 'true');
        document.body.appendChild(this.holder);
    }

    // The symbol in the page, and all it uses; false when the document has no such picture.
    // The lines wanted by one round of work (a deal: 52 cards) go in together, at the
    // latest before the next frame is drawn: one parse, one change of style for all.
    Install(id: string): boolean {
        const need = (ref: string) => {
            const owner = this.owners.get(ref) ?? ref;
            if (this.installed.has(owner))
                return;
            const line = this.lines.get(owner);
            if (line === undefined)
                return;
            this.installed.add(owner);
            this.pending.push(line);
            for (const use of line.matchAll(/(?:href="#|url\(#)([^")]+)/g))
                need(use[1]);
        };
        need(id);
        if (this.pending.length > 0 && !this.flushing) {
            this.flushing = true;
            requestAnimationFrame(() => this.Flush());
        }
        return this.installed.has(id);
    }

    Flush(): void {
        this.flushing = false;
        if (this.pending.length === 0)
            return;
        const defs = document.createElementNS(SvgNamespace, 'defs');
        defs.innerHTML = this.pending.join('');
        this.pending = [];
        this.holder.appendChild(defs);
    }
}

let sheet: PictureSheet | null = null;

// The pictures' document, read once (before the first table: no card is drawn blank).
export function InstallPictures(svg: string): void {
    sheet = new PictureSheet(svg);
}

// The element's picture: an <svg> of the picture's own size filled with the symbol.
export function ShowPicture(element: Element, symbol: string, width = 71, height = 96): void {
    let use = element.querySelector('use');
    if (!sheet?.Install(symbol)) {
        // No such picture (a code only a damaged file holds): nothing drawn, as on the desktop.
        use?.removeAttribute('href');
        return;
    }
    if (!use) {
        const svg = document.createElementNS(SvgNamespace, 'svg');
        svg.setAttribute('aria-hidden', 'true');
        svg.setAttribute('class', 'picture');
        use = document.createElementNS(SvgNamespace, 'use');
        svg.appendChild(use);
        element.appendChild(svg);
    }
    const box = `0 0 ${width} ${height}`;
    if (use.parentElement!.getAttribute('viewBox') !== box)
        use.parentElement!.setAttribute('viewBox', box);
    if (use.getAttribute('href') !== `#${symbol}`)
        use.setAttribute('href', `#${symbol}`);
}
