// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a modern look's felt shows under the cards, as the desktop's (table/TableFelt):
// the pile in the corner, the removed cards face down, the stack's edge growing with them
// up to 8 design pixels for the whole deck and the back of the top card over it, or the
// outlined place of a spent cell while nothing was removed; and that outlined place where
// a column was emptied. During a deal the stack the cards fly from is shown over the pile
// until the last card has left (table/TableMotion). The classic look has neither.
import { BackPictureId, PictureId, ShowPicture } from './pictures.js';

const SlotCount = 52;
const ColumnCount = 8;
const ColumnHeight = 6;
const SpentReserveCard = 400;
const Thickness = 8; // design pixels, for the whole deck
// The body of a modern card within its 71 x 96 picture (art/ModernCardArt).
const Body = { left: 1.5, top: 2, width: 68, height: 90.5, radius: 6 };

export interface Box {
    left: number;
    top: number;
    width: number;
    height: number;
}

export class Felt {
    readonly element: HTMLElement;
    private readonly edge: HTMLElement;
    private readonly top: HTMLElement;
    readonly stack: HTMLElement;
    private readonly places: HTMLElement[] = [];
    private shown = { count: -1, deck: '', width: 0, height: 0 };

    constructor(root: HTMLElement) {
        for (let column = 1; column <= ColumnCount; ++column) {
            const place = document.createElement('div');
            place.className = 'column-place';
            place.setAttribute('aria-hidden', 'true');
            place.hidden = true;
            this.places.push(place);
        }
        this.element = document.createElement('div');
        this.element.id = 'pile';
        this.element.setAttribute('aria-hidden', 'true');
        this.edge = document.createElement('div');
        this.edge.className = 'pile-edge';
        this.top = document.createElement('div');
        this.top.className = 'pile-top';
        this.stack = document.createElement('div');
        this.stack.className = 'pile-stack';
        this.element.append(this.edge, this.top, this.stack);
        root.prepend(this.element, ...this.places); // under every card
    }

    // The places of the columns (their top cards' places) that have no card shown.
    ShowPlaces(places: Box[], shown: boolean[], deck: string): void {
        const modern = !deck.startsWith('classique');
        this.places.forEach((element, i) => {
            let empty = true;
            for (let row = 0; row < ColumnHeight; ++row)
                empty &&= !shown[i * ColumnHeight + row + 1];
            element.hidden = !modern || !empty;
            if (element.hidden)
                return;
            const box = places[i];
            element.style.width = `${box.width}px`;
            element.style.height = `${box.height}px`;
            element.style.transform = `translate(${box.left}px, ${box.top}px)`;
            ShowPicture(element, PictureId(deck, SpentReserveCard), box.width, box.height);
        });
    }

    // The pile at its place (CSS pixels), with this many cards on it, in a deck's pictures;
    // a deck without a back (the classic look's) shows none.
    ShowPile(place: Box, count: number, deck: string): void {
        const modern = !deck.startsWith('classique');
        this.element.hidden = !modern;
        this.element.style.transform = `translate(${place.left}px, ${place.top}px)`;
        if (!modern)
            return;
        const { width, height } = place;
        const cards = Math.max(0, Math.min(count, SlotCount));
        const s = this.shown;
        if (s.count === cards && s.deck === deck && s.width === width && s.height === height)
            return;
        this.shown = { count: cards, deck, width, height };
        this.element.style.width = this.stack.style.width = this.top.style.width = `${width}px`;
        this.element.style.height = this.stack.style.height = this.top.style.height = `${height}px`;
        const scale = width / 71;
        const thickness = (Thickness * cards) / SlotCount;
        this.edge.hidden = cards === 0;
        // The stack's edge, from the felt up to the top card.
        const edge = this.edge.style;
        edge.left = `${Body.left * scale}px`;
        edge.top = `${(Body.top - thickness) * scale}px`;
        edge.width = `${Body.width * scale}px`;
        edge.height = `${(Body.height + thickness + 0.6) * scale}px`;
        edge.borderRadius = `${Body.radius * scale}px`;
        edge.borderWidth = `${Math.max(0.8, 0.8 * scale)}px`;
        this.top.style.transform = `translateY(${-Math.round(thickness) * scale}px)`;
        ShowPicture(this.top, cards === 0 ? PictureId(deck, SpentReserveCard) : BackPictureId(deck), width, height);
        ShowPicture(this.stack, BackPictureId(deck), width, height);
    }

    // How many cards the pile holds: those the board (codes[slot], 1..52) no longer has.
    // Before the first deal no cell of the reserve holds anything: nothing was removed.
    static Removed(codes: number[]): number {
        if (!codes[49])
            return 0;
        let removed = 0;
        for (let slot = 1; slot <= SlotCount; ++slot)
            if (codes[slot] === 0 || codes[slot] === SpentReserveCard)
                ++removed;
        return removed;
    }
}
