// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table in the DOM: one element per card (a button a screen reader names as the
// desktop does), laid out to fit the window, moved by CSS transforms. It shows what
// the game says and hands every click and drag back to it; it decides nothing.
import type { Geometry, State } from './core.js';
import { Motion } from './motion.js';
import type { Box, MotionTable } from './motion.js';
import { PictureId, ShowPicture } from './pictures.js';
import { Felt } from './felt.js';
import { Show } from './texts.js';

const SlotCount = 52;
export const HappyFace = 1001;
export const SadFace = 1002;
export const SpentReserveCard = 400;
// Below this width a card is too small to tap: the upright phone's layout takes over.
const SmallestCard = 44;

export type Mark = 'none' | 'inverted' | 'putback';

export interface TableInput {
    click(slot: number): void;
    drag(from: number, to: number): void;
    canDrag(slot: number): boolean;
    // A key the table does not use itself goes on to the window.
    key(event: KeyboardEvent): void;
    moveFocus(slot: number, move: number): number;
}

interface Place {
    left: number;
    top: number;
}

export class Table implements MotionTable {
    readonly root: HTMLElement;
    private readonly cards: HTMLElement[] = [];
    private readonly codes: number[] = new Array(SlotCount + 1).fill(0);
    private readonly places: Place[] = [];
    private cardWidth = 71;
    private cardHeight = 96;
    private focusSlot = 0;
    private deck = 'classique';
    private front = 100;
    private scale = 1;
    private ratio = 1;
    readonly motion: Motion;
    private readonly felt: Felt;
    private removed = 0; // the cards the board no longer has: the pile's
    private readonly shown: boolean[] = new Array(SlotCount + 1).fill(false); // as the state says
    // The card a drag let go of, and where: a pair it made leaves from there.
    dropped: { slot: number; box: Box } | null = null;
    private drag: { slot: number; x: number; y: number; id: number; moved: boolean } | null = null;
    phone = false;

    constructor(
        root: HTMLElement,
        private readonly geometry: Geometry,
        private readonly input: TableInput,
    ) {
        this.root = root;
        this.motion = new Motion(this);
        this.felt = new Felt(root);
        for (let slot = 1; slot <= SlotCount; ++slot) {
            const card = document.createElement('div');
            card.className = 'card';
            card.id = `Image_${slot}`;
            card.dataset.slot = String(slot);
            card.dataset.code = '0';
            card.setAttribute('role', 'button');
            card.tabIndex = -1;
            card.hidden = true;
            root.appendChild(card);
            this.cards[slot] = card;
            this.places[slot] = { left: 0, top: 0 };
        }
        root.addEventListener('pointerdown', (e) => this.PointerDown(e));
        root.addEventListener('pointermove', (e) => this.PointerMove(e));
        root.addEventListener('pointerup', (e) => this.PointerUp(e));
        root.addEventListener('pointercancel', () => this.CancelDrag());
        root.addEventListener('keydown', (e) => this.KeyDown(e));
        root.addEventListener('focusin', (e) => {
            const slot = Number((e.target as HTMLElement).dataset.slot ?? 0);
            if (slot)
                this.focusSlot = slot;
        });
    }

    Card(slot: number): HTMLElement | undefined {
        return this.cards[slot];
    }

    // --- What the game's effects ask ----------------------------------------------
    SetShown(slot: number, shown: boolean): void {
        const card = this.cards[slot];
        if (card)
            card.hidden = !shown;
    }

    // --- What the motion asks --------------------------------------------------------------
    PlaceOf(slot: number): Box {
        const p = this.places[slot] ?? { left: 0, top: 0 };
        return { left: Math.round(p.left), top: Math.round(p.top), width: this.cardWidth, height: this.cardHeight };
    }

    // Under the last column, in the row of the reserve: a corner of the table no card uses.
    Pile(): Box {
        return { left: Math.round(this.places[43].left), top: Math.round(this.places[49].top), width: this.cardWidth, height: this.cardHeight };
    }

    Scale(): number {
        return this.scale;
    }

    // The stack a deal flies from, shown over the pile while it lasts.
    Stack(): HTMLElement {
        return this.felt.stack;
    }

    // The pile as it is now: the removed cards but those still on their way to it.
    PileChanged(): void {
        this.felt.ShowPile(this.Pile(), this.removed - this.motion.FlyingToPile(), this.deck);
    }

    // The felt: the pile, and the places of the columns emptied.
    private FeltChanged(): void {
        this.PileChanged();
        const places = [];
        for (let column = 0; column < 8; ++column)
            places.push(this.PlaceOf(column * 6 + 1));
        this.felt.ShowPlaces(places, this.shown, this.deck);
    }

    Deck(): string {
        return this.deck;
    }

    Draw(slot: number, code: number, mark: Mark = 'none'): void {
        const card = this.cards[slot];
        if (!card)
            return;
        this.codes[slot] = code;
        card.dataset.code = String(code);
        card.classList.toggle('inverted', mark === 'inverted');
        card.classList.toggle('putback', mark === 'putback');
        card.classList.toggle('spent', code === SpentReserveCard);
        if (code !== 0)
            ShowPicture(card, PictureId(this.deck, code), this.cardWidth, this.cardHeight);
    }

    // The deck the cards are drawn from: a look's, in the letters of a language.
    SetDeck(deck: string): void {
        if (deck === this.deck)
            return;
        this.deck = deck;
        this.DrawPictures();
        this.FeltChanged();
    }

    // Every card's picture again, in the deck and at the size of now.
    private DrawPictures(): void {
        for (let slot = 1; slot <= SlotCount; ++slot)
            if (this.codes[slot] !== 0)
                ShowPicture(this.cards[slot], PictureId(this.deck, this.codes[slot]), this.cardWidth, this.cardHeight);
    }

    BringToFront(slot: number): void {
        const card = this.cards[slot];
        if (card)
            card.style.zIndex = String(++this.front);
    }

    // --- What the state says of each card ------------------------------------------------
    Update(state: State): void {
        for (let slot = 1; slot <= SlotCount; ++slot) {
            const s = state.slots[slot - 1];
            const card = this.cards[slot];
            if (!s || !card)
                continue;
            card.hidden = !s.shown;
            if (this.codes[slot] !== s.code)
                this.Draw(slot, s.code, s.selected ? 'inverted' : 'none');
            card.setAttribute('aria-label', Show(s.name));
            card.setAttribute('aria-description', Show(s.description));
            card.setAttribute('aria-pressed', s.selected ? 'true' : 'false');
            card.setAttribute('aria-disabled', s.takeable ? 'false' : 'true');
            card.classList.toggle('takeable', s.takeable);
        }
        this.removed = Felt.Removed([0, ...state.slots.map((s) => s.code)]);
        state.slots.forEach((s, i) => (this.shown[i + 1] = s.shown));
        this.FeltChanged();
        // Stacked in slot order, as on the desktop: the lower card of a column on top.
        for (let slot = 1; slot <= SlotCount; ++slot)
            if (this.cards[slot].style.zIndex === '')
                this.cards[slot].style.zIndex = String(slot);
        this.SettleFocus();
    }

    private SettleFocus(): void {
        const slot = this.input.moveFocus(this.focusSlot, -1);
        for (let s = 1; s <= SlotCount; ++s)
            this.cards[s].tabIndex = s === slot ? 0 : -1;
        const active = document.activeElement as HTMLElement | null;
        if (slot && active?.classList.contains('card') && active !== this.cards[slot])
            this.cards[slot].focus({ preventScroll: true });
        this.focusSlot = slot;
    }

    FocusTable(): void {
        const slot = this.input.moveFocus(this.focusSlot, -1);
        if (slot)
            this.cards[slot].focus({ preventScroll: true });
    }

    // --- Layout ------------------------------------------------------------------------
    // The desktop's table scaled to fit; a window too narrow for cards that can be
    // tapped (an upright phone) gets its own: the eight columns across the whole width,
    // longer overlaps, and the reserve on a row of its own.
    Layout(width: number, height: number): void {
        const g = this.geometry;
        const first = g.places[0];
        const last = g.places[SlotCount - 1];
        const designWidth = g.places[47].left + g.cardWidth - first.left;
        const designHeight = last.top + g.cardHeight - first.top;
        const margin = 8;
        const scale = Math.min((width - 2 * margin) / designWidth, (height - 2 * margin) / designHeight);
        this.motion.Land(); // the cards on their way were headed for places that move
        const before = { width: this.cardWidth, height: this.cardHeight, ratio: this.ratio };
        this.phone = g.cardWidth * scale < SmallestCard;
        if (!this.phone) {
            this.cardWidth = Math.floor(g.cardWidth * scale);
            this.cardHeight = Math.floor(g.cardHeight * scale);
            this.scale = scale;
            const left = (width - designWidth * scale) / 2;
            const top = Math.max(margin, (height - designHeight * scale) / 2);
            for (let slot = 1; slot <= SlotCount; ++slot) {
                const p = g.places[slot - 1];
                this.places[slot] = { left: left + (p.left - first.left) * scale, top: top + (p.top - first.top) * scale };
            }
        } else {
            const gap = Math.max(2, Math.floor(width / 120));
            let w = Math.floor((width - 2 * 4 - 7 * gap) / 8);
            let h = Math.round((w * g.cardHeight) / g.cardWidth);
            const reserveGap = () => Math.round(h * 0.3);
            // The overlaps as long as the height allows, so covered cards read well;
            // taller than the window, they shrink first, then the cards.
            const room = () => (height - 2 * margin - 2 * h - reserveGap()) / 5;
            let step = Math.min(Math.round(h * 0.7), Math.floor(room()));
            while (step < h * 0.28 && w > 24) {
                --w;
                h = Math.round((w * g.cardHeight) / g.cardWidth);
                step = Math.min(Math.round(h * 0.7), Math.floor(room()));
            }
            step = Math.max(step, Math.round(h * 0.28));
            this.cardWidth = w;
            this.cardHeight = h;
            this.scale = w / g.cardWidth;
            const total = 5 * step + 2 * h + reserveGap();
            const left = (width - (8 * w + 7 * gap)) / 2;
            const top = Math.max(margin, (height - total) / 2);
            for (let slot = 1; slot <= 48; ++slot) {
                const column = Math.floor((slot - 1) / 6);
                const row = (slot - 1) % 6;
                this.places[slot] = { left: left + column * (w + gap), top: top + row * step };
            }
            const reserveTop = top + 5 * step + h + reserveGap();
            for (let slot = 49; slot <= SlotCount; ++slot)
                this.places[slot] = { left: left + (slot - 49 + 2) * (w + gap), top: reserveTop };
        }
        this.root.style.setProperty('--card-width', `${this.cardWidth}px`);
        this.root.style.setProperty('--card-height', `${this.cardHeight}px`);
        for (let slot = 1; slot <= SlotCount; ++slot)
            this.PlaceCard(slot);
        // The pictures are painted at the size they are shown, and at the screen's pixel ratio.
        this.ratio = window.devicePixelRatio || 1;
        if (this.cardWidth !== before.width || this.cardHeight !== before.height || this.ratio !== before.ratio)
            this.DrawPictures();
        this.FeltChanged();
    }

    private PlaceCard(slot: number, dx = 0, dy = 0): void {
        const p = this.places[slot];
        const card = this.cards[slot];
        card.style.width = `${this.cardWidth}px`;
        card.style.height = `${this.cardHeight}px`;
        card.style.transform = `translate(${Math.round(p.left + dx)}px, ${Math.round(p.top + dy)}px)`;
    }

    // The size a card is drawn at, in CSS pixels.
    CardSize(): { width: number; height: number } {
        return { width: this.cardWidth, height: this.cardHeight };
    }

    // --- Input: pointer (mouse, touch, pen) and keyboard ---------------------------------
    private SlotAt(x: number, y: number, except = 0): number {
        for (const element of document.elementsFromPoint(x, y)) {
            const slot = Number((element as HTMLElement).dataset?.slot ?? 0);
            if (slot && slot !== except && !(element as HTMLElement).hidden)
                return slot;
        }
        return 0;
    }

    private PointerDown(e: PointerEvent): void {
        if (e.button !== 0)
            return;
        const slot = Number((e.target as HTMLElement).dataset.slot ?? 0);
        if (!slot)
            return;
        e.preventDefault();
        this.drag = { slot, x: e.clientX, y: e.clientY, id: e.pointerId, moved: false };
        this.root.setPointerCapture(e.pointerId);
    }

    private PointerMove(e: PointerEvent): void {
        const d = this.drag;
        if (!d || d.id !== e.pointerId)
            return;
        const dx = e.clientX - d.x;
        const dy = e.clientY - d.y;
        if (!d.moved && Math.hypot(dx, dy) < 8)
            return;
        if (!d.moved) {
            if (!this.input.canDrag(d.slot))
                return;
            d.moved = true;
            this.cards[d.slot].classList.add('dragged');
        }
        this.PlaceCard(d.slot, dx, dy);
    }

    private PointerUp(e: PointerEvent): void {
        const d = this.drag;
        if (!d || d.id !== e.pointerId)
            return;
        this.drag = null;
        if (!d.moved) {
            this.focusSlot = d.slot;
            this.input.click(d.slot);
            return;
        }
        this.cards[d.slot].classList.remove('dragged');
        const card = this.cards[d.slot];
        card.style.pointerEvents = 'none';
        const target = this.SlotAt(e.clientX, e.clientY, d.slot);
        card.style.pointerEvents = '';
        const at = this.PlaceOf(d.slot);
        this.dropped = { slot: d.slot, box: { ...at, left: at.left + e.clientX - d.x, top: at.top + e.clientY - d.y } };
        this.PlaceCard(d.slot);
        this.input.drag(d.slot, target);
    }

    private CancelDrag(): void {
        if (!this.drag)
            return;
        this.cards[this.drag.slot].classList.remove('dragged');
        this.PlaceCard(this.drag.slot);
        this.drag = null;
    }

    private KeyDown(e: KeyboardEvent): void {
        const slot = Number((e.target as HTMLElement).dataset.slot ?? 0);
        const moves: Record<string, number> = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3 };
        if (slot && e.key in moves && !e.ctrlKey && !e.altKey) {
            e.preventDefault();
            const next = this.input.moveFocus(slot, moves[e.key]);
            if (next) {
                this.focusSlot = next;
                for (let s = 1; s <= SlotCount; ++s)
                    this.cards[s].tabIndex = s === next ? 0 : -1;
                this.cards[next].focus();
            }
            return;
        }
        if (slot && (e.key === 'Enter' || e.key === ' ') && !e.ctrlKey && !e.altKey) {
            e.preventDefault();
            this.input.click(slot);
            return;
        }
        this.input.key(e);
    }
}
