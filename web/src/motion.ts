// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The motion of the modern looks, as the desktop's (table/TableMotion): a removed pair
// slides to the pile, a new deal flies from the stack card after card, a card the undo
// brings back slides from the pile, and a won game ends with a burst of pips before its
// notice. It only follows the game: the board has changed before a motion starts, and
// a click or a key during a motion is taken at once, the motion jumping to its end
// (a click or key that ends the burst only ends it: the notice comes first). Every
// motion is a CSS transform (the Web Animations of the browser), moved by its compositor.
import { PictureId, ShowPicture } from './pictures.js';

export const RemovalMs = 200;
export const DealFlightMs = 120;
export const DealStepMs = 12; // 52 cards: the last lands after 51 x 12 + 120 ms
export const PutBackMs = 200;
export const CelebrationMs = 1100;
const PipCount = 44;
const Gravity = 0.0011; // design pixels per square millisecond
const EaseOut = 'cubic-bezier(0.33, 1, 0.68, 1)'; // 1 - (1 - t)^3, the desktop's

export interface Box {
    left: number;
    top: number;
    width: number;
    height: number;
}

// What the motion needs of the table.
export interface MotionTable {
    readonly root: HTMLElement;
    // Where a slot's card lies, and the pile (where removed cards go, deals come from), in CSS pixels.
    PlaceOf(slot: number): Box;
    Pile(): Box;
    // Design pixels to CSS pixels.
    Scale(): number;
    // The deck the cards are drawn from.
    Deck(): string;
    Card(slot: number): HTMLElement | undefined;
    // The stack a deal flies from (hidden but while a deal shows it).
    Stack(): HTMLElement;
    // A card reached the pile, or the cards on their way to it changed.
    PileChanged(): void;
}

// An element out of the table's cards showing a picture (width x height CSS pixels): a card
// on its way, a pip.
function Picture(className: string, picture: string, width: number, height: number): HTMLElement {
    const element = document.createElement('div');
    element.className = className;
    element.setAttribute('aria-hidden', 'true');
    ShowPicture(element, picture, width, height);
    return element;
}

const Translate = (b: Box) => `translate(${b.left}px, ${b.top}px)`;

// The same fixed sequence as the desktop's, so a burst looks the same each time.
class Sequence {
    private state = 0x5eedn;
    Next(): number {
        this.state = (this.state * 6364136223846793005n + 1442695040888963407n) & 0xffffffffffffffffn;
        return Number(this.state >> 11n) / 2 ** 53;
    }
}

export class Motion {
    private readonly running = new Set<Animation>();
    private flyingToPile = 0;
    private celebration: { layer: HTMLElement; animations: Animation[]; done: () => void } | null = null;

    constructor(private readonly table: MotionTable) {}

    Busy(): boolean {
        return this.running.size > 0 || this.celebration !== null;
    }

    Celebrating(): boolean {
        return this.celebration !== null;
    }

    // Cards on their way to the pile: not on it yet.
    FlyingToPile(): number {
        return this.flyingToPile;
    }

    private Track(animation: Animation, then?: () => void): void {
        this.running.add(animation);
        const end = () => {
            this.running.delete(animation);
            then?.();
        };
        animation.onfinish = end;
        animation.oncancel = end;
    }

    // Cards that left the table: from their places, or from where a drag let go of one.
    Remove(cards: { slot: number; code: number; from?: Box }[]): void {
        for (const card of cards) {
            if (card.code < 1 || card.code > 52)
                continue;
            const from = card.from ?? this.table.PlaceOf(card.slot);
            const pile = this.table.Pile();
            const ghost = Picture('ghost', PictureId(this.table.Deck(), card.code), from.width, from.height);
            ghost.style.width = `${from.width}px`;
            ghost.style.height = `${from.height}px`;
            ghost.style.transform = Translate(pile);
            this.table.root.appendChild(ghost);
            // Smaller at the end, and fading over the last part of the way.
            const to = `${Translate(pile)} scale(0.9)`;
            const animation = ghost.animate(
                [
                    { transform: Translate(from), opacity: 1, offset: 0 },
                    { opacity: 1, offset: 0.55 },
                    { transform: to, opacity: 0, offset: 1 },
                ],
                { duration: RemovalMs, easing: EaseOut, fill: 'forwards' },
            );
            ++this.flyingToPile;
            this.Track(animation, () => {
                ghost.remove();
                --this.flyingToPile;
                this.table.PileChanged();
            });
        }
    }

    // A deal: the cards of these slots fly from the stack to their places, in this order,
    // each unseen until its turn comes; the stack shows until the last has left.
    Deal(slots: number[]): void {
        const pile = Translate(this.table.Pile());
        const cards = slots.map((slot) => this.table.Card(slot)).filter((card) => card && !card.hidden) as HTMLElement[];
        cards.forEach((card, order) => {
            const place = Translate(this.table.PlaceOf(Number(card.dataset.slot)));
            const animation = card.animate(
                // Unseen (no size) until its turn: a transform alone, which the compositor
                // moves without the page (an opacity made every frame of a large table slow).
                [
                    { transform: `${pile} scale(0)`, offset: 0 },
                    { transform: `${pile} scale(1)`, offset: 0.001 },
                    { transform: `${place} scale(1)`, offset: 1 },
                ],
                {
                    duration: DealFlightMs,
                    delay: order * DealStepMs,
                    easing: EaseOut,
                    fill: 'backwards', // at the stack, unseen, until its turn comes
                },
            );
            this.Track(animation);
        });
        if (cards.length > 1)
            this.Track(this.table.Stack().animate([{ transform: 'none' }, { transform: 'none' }], { duration: (cards.length - 1) * DealStepMs }));
    }

    // A card back from the pile to its place, faint at first.
    PutBack(slot: number): void {
        const card = this.table.Card(slot);
        if (!card)
            return;
        const animation = card.animate(
            [
                { transform: Translate(this.table.Pile()), opacity: 0.4, offset: 0 },
                { opacity: 1, offset: 0.4 },
                { transform: Translate(this.table.PlaceOf(slot)), opacity: 1, offset: 1 },
            ],
            { duration: PutBackMs, easing: EaseOut },
        );
        this.Track(animation);
    }

    // A won game: a burst of pips over the table, then the promise is kept (after it, or
    // at once when a click or a key ends it).
    Celebrate(look: string): Promise<void> {
        this.EndCelebration();
        const root = this.table.root;
        const layer = document.createElement('div');
        layer.className = 'burst';
        layer.setAttribute('aria-hidden', 'true');
        root.appendChild(layer);
        const scale = this.table.Scale();
        const width = root.clientWidth / scale;
        const height = root.clientHeight / scale;
        const random = new Sequence();
        const animations: Animation[] = [];
        for (let i = 0; i < PipCount; ++i) {
            const from = { x: width * (0.25 + 0.5 * random.Next()), y: height * (0.45 + 0.15 * random.Next()) };
            const velocity = { x: 0.5 * (random.Next() - 0.5), y: -0.45 - 0.35 * random.Next() };
            const size = 14 + 14 * random.Next();
            const spin = 0.4 * (random.Next() - 0.5);
            const pip = Picture('pip', `burst-${look}_${i % 4}`, size * scale, size * scale);
            pip.style.width = pip.style.height = `${size * scale}px`;
            layer.appendChild(pip);
            // The pip's way, a parabola, at a few points: the browser goes straight between them.
            const frames: Keyframe[] = [];
            for (let step = 0; step <= 10; ++step) {
                const t = (CelebrationMs * step) / 10;
                const x = (from.x + velocity.x * t - size / 2) * scale;
                const y = (from.y + velocity.y * t + 0.5 * Gravity * t * t - size / 2) * scale;
                const opacity = Math.min(1, Math.max(0, 1 - (t - CelebrationMs * 0.6) / (CelebrationMs * 0.4)));
                frames.push({ transform: `translate(${x}px, ${y}px) rotate(${spin * t}deg)`, opacity });
            }
            animations.push(pip.animate(frames, { duration: CelebrationMs, fill: 'forwards' }));
        }
        return new Promise((resolve) => {
            const done = () => {
                layer.remove();
                resolve();
            };
            this.celebration = { layer, animations, done };
            void animations[0]?.finished.then(() => this.EndCelebration(), () => undefined);
        });
    }

    private EndCelebration(): void {
        const c = this.celebration;
        if (!c)
            return;
        this.celebration = null;
        for (const a of c.animations)
            a.cancel();
        c.done();
    }

    // Every card at the end of its way at once; the burst of a win goes on.
    Land(): void {
        for (const animation of [...this.running])
            animation.finish();
    }

    // Everything at its end at once, the win's notice next.
    Finish(): void {
        this.Land();
        this.EndCelebration();
    }
}
