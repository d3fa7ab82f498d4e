// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures in the page: the symbols of cards/cards.svg (export_web_cards),
// painted by the desktop's own code, drawn here on canvases at the size they are shown
// and the screen's pixel ratio, so they stay sharp.
//
// Why canvases and not the document's own <use>: each <use> of a symbol copies the
// symbol's shapes into the page, a few thousand elements for a deal, and the browser
// styled, laid out and painted them all again at the first table and at every deal.
// A canvas is painted once (a few hundred shapes for a court card, no element), shown
// at once, then, as soon as the browser has made an image of it, replaced by that image:
// the browser hands a canvas to its compositor again at every frame it makes, an image
// once. A deal only moves the pictures of its 52 cards into their new places: each card
// appears once on a table, so the pictures of one deal are those of the last.
import { PaintSymbol, SymbolSheet } from './symbols.js';

const SpentReserveCard = 400;
const HappyFace = 1001;
const SadFace = 1002;

// A card's symbol, named <deck>_<id>: "classique_13", "moderne-4-en_25"; none for a code
// without a picture. (Others: "title", "burst-<look>_<suit>", and a modern deck's back,
// BackPictureId.)
export function PictureId(deck: string, code: number): string {
    const known = (code >= 1 && code <= 52) || code === SpentReserveCard || code === HappyFace || code === SadFace;
    return known ? `${deck}_${code}` : '';
}

// The back of a modern deck's cards (the pile); the classic deck has none.
export function BackPictureId(deck: string): string {
    return `${deck}_0`;
}

interface Wish {
    symbol: string;
    width: number; // in CSS pixels
    height: number;
}

type Picture = HTMLCanvasElement | HTMLImageElement;

// The pictures the page shows, and those it showed, kept to be shown again: each is
// painted once, with one picture at one size (its key), and never painted over.
class Canvases {
    private readonly free = new Map<string, Picture[]>();
    private freeCount = 0;
    private readonly painted = new Map<string, WeakRef<Picture>>(); // one of each key, to copy
    private readonly wanted = new Map<Element, Wish>();
    private flushing = false;

    constructor(private readonly sheet: SymbolSheet) {}

    // An element's picture, put in before the next frame is drawn: the pictures asked for
    // by one round of work (a deal's 52) change places together.
    Show(element: HTMLElement, wish: Wish): void {
        element.dataset.picture = wish.symbol;
        this.wanted.set(element, wish);
        if (!this.flushing) {
            this.flushing = true;
            requestAnimationFrame(() => this.Flush());
        }
    }

    Flush(): void {
        this.flushing = false;
        const wanted = [...this.wanted];
        this.wanted.clear();
        const ratio = window.devicePixelRatio || 1;
        const keys = wanted.map(([, w]) => this.Key(w, ratio));
        // Every canvas no longer wanted where it is goes back first, then each element
        // takes one: the canvases of one deal go to the next one's places.
        wanted.forEach(([element], i) => {
            const shown = Shown(element);
            if (shown && shown.dataset.key !== keys[i]) {
                shown.remove();
                this.Keep(shown);
            }
        });
        wanted.forEach(([element, wish], i) => {
            if (Shown(element)?.dataset.key === keys[i] || !this.sheet.Has(wish.symbol))
                return; // shown already; or no such picture: nothing drawn, as on the desktop
            element.appendChild(this.Take(keys[i]) ?? this.Paint(wish, ratio, keys[i]));
        });
    }

    private Key(wish: Wish, ratio: number): string {
        return `${wish.symbol}@${Math.round(wish.width * ratio)}x${Math.round(wish.height * ratio)}`;
    }

    private Keep(picture: Picture): void {
        const key = picture.dataset.key ?? '';
        this.free.set(key, [...(this.free.get(key) ?? []), picture]);
        // A deal's worth and some: the oldest (another size, a look left) go.
        for (++this.freeCount; this.freeCount > 64; --this.freeCount) {
            const [oldest, list] = this.free.entries().next().value!;
            const dropped = list.shift();
            if (this.painted.get(oldest)?.deref() === dropped)
                this.painted.delete(oldest);
            if (dropped instanceof HTMLImageElement)
                URL.revokeObjectURL(dropped.src);
            else if (dropped)
                Release(dropped);
            if (list.length === 0)
                this.free.delete(oldest);
        }
    }

    private Take(key: string): Picture | undefined {
        const list = this.free.get(key);
        const canvas = list?.pop();
        if (canvas) {
            --this.freeCount;
            if (list!.length === 0)
                this.free.delete(key);
        }
        return canvas;
    }

    private Paint(wish: Wish, ratio: number, key: string): Picture {
        // The same picture at the same size, shown elsewhere (a card on its way to the pile):
        // its image again, or a copy of its canvas. Not kept: it goes with its element.
        const twin = this.painted.get(key)?.deref();
        if (twin instanceof HTMLImageElement)
            return twin.cloneNode() as HTMLImageElement;
        const canvas = document.createElement('canvas');
        canvas.className = 'picture';
        canvas.setAttribute('aria-hidden', 'true');
        canvas.dataset.key = key;
        canvas.width = Math.max(1, Math.round(wish.width * ratio));
        canvas.height = Math.max(1, Math.round(wish.height * ratio));
        const context = canvas.getContext('2d')!;
        if (twin) {
            context.drawImage(twin, 0, 0);
            return canvas;
        }
        PaintSymbol(this.sheet, context, wish.symbol, canvas.width, canvas.height);
        this.painted.set(key, new WeakRef(canvas));
        canvas.toBlob((blob) => void this.MadeImage(canvas, blob));
        return canvas;
    }

    // The canvas's image in its place (or in the pool), once the browser can draw it.
    private async MadeImage(canvas: HTMLCanvasElement, blob: Blob | null): Promise<void> {
        if (!blob)
            return;
        const image = new Image(canvas.width, canvas.height);
        image.className = canvas.className;
        image.alt = '';
        image.setAttribute('aria-hidden', 'true');
        image.dataset.key = canvas.dataset.key;
        image.src = URL.createObjectURL(blob);
        try {
            await image.decode();
        } catch {
            return URL.revokeObjectURL(image.src); // the canvas stays
        }
        const key = canvas.dataset.key ?? '';
        if (this.painted.get(key)?.deref() === canvas)
            this.painted.set(key, new WeakRef(image));
        const list = this.free.get(key);
        const index = list?.indexOf(canvas) ?? -1;
        if (index >= 0) {
            list![index] = image;
            Release(canvas);
        } else if (canvas.isConnected) {
            canvas.replaceWith(image);
            Release(canvas);
        } else {
            URL.revokeObjectURL(image.src); // the canvas went with its element (a ghost)
        }
    }
}

// A canvas replaced by its image gives its pixels back at once. Left to the garbage
// collector, the canvases of a table (at 3840 x 2160, 40 MB) were all freed in one of its
// pauses, 130 ms long, in the middle of a later deal's motion.
function Release(canvas: HTMLCanvasElement): void {
    canvas.width = 0;
    canvas.height = 0;
}

function Shown(element: Element): Picture | null {
    const last = element.lastElementChild;
    return (last instanceof HTMLCanvasElement || last instanceof HTMLImageElement) && last.classList.contains('picture') ? last : null;
}

let canvases: Canvases | null = null;

// The pictures' document, read once (before the first table: no card is drawn blank).
export function InstallPictures(svg: string): void {
    canvases = new Canvases(new SymbolSheet(svg));
}

// The element's picture: the symbol drawn to fill width x height CSS pixels (the element's
// size), before the next frame. The element's data-picture names it at once.
export function ShowPicture(element: HTMLElement, symbol: string, width: number, height: number): void {
    canvases?.Show(element, { symbol, width, height });
}

// The pictures asked for, in the page now (the frame would put them in).
export function FlushPictures(): void {
    canvases?.Flush();
}
