// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core in WebAssembly, as the page sees it: WebGame's calls (web/core/WebGame.h)
// and the JSON they answer with.
import VellomarCore from 'vellomar-core';
import { CompileCore } from './start.js';

// A text as it leaves the core: its French source and context, or a value as it is.
export type Text =
    | null
    | { src: string; ctx: string; cmt?: string; args: Text[] }
    | { verbatim: string }
    | { number: number; grouped: boolean }
    | { joined: Text[] };

export interface Effect {
    kind: string;
    slot?: number;
    code?: number;
    value?: number;
    text?: Text;
}

export interface Outcome {
    event: string;
    pair: [number, number];
    pairCodes: [number, number]; // PairRemoved: the two cards that left
    level: number;
    won: boolean;
    byReplay: boolean;
    replay: 'None' | 'AtOnce' | 'AfterDelay' | 'Ended';
    stuck: boolean;
    boardChanged: boolean;
    effects: Effect[];
}

export interface Slot {
    code: number;
    shown: boolean;
    takeable: boolean;
    selected: boolean;
    name: Text;
    description: Text;
    drag: boolean;
}

export interface State {
    slots: Slot[]; // slot s at index s - 1
    dealNumber: number;
    dealCaption: Text;
    level: number;
    solutionKnown: boolean;
    won: boolean;
    replayRunning: boolean;
    canUndo: boolean;
    canRedo: boolean;
    canBack: boolean;
    canHint: boolean;
    currentFile: string;
}

export interface Answer {
    outcomes: Outcome[];
    state: State;
    refusal?: Text;
}

export interface Settings {
    MnuSon: boolean;
    SauvAuto: boolean;
    IndicateurSolution: boolean;
    DonnesGagnables: boolean;
    AnnulationsIllimitees: boolean;
    Animations: boolean;
    QuatreCouleurs: boolean;
    Apparence: string;
    Langue: string;
    tempo: number;
}

export interface StartAnswer extends Answer {
    notice: Text;
    settings: Settings;
}

export interface LevelStatistics {
    played: number;
    won: number;
    winPercent: number;
    streak: number;
    bestStreak: number;
    solved: number;
    helped: number;
    unaided: number;
    lastResults: string;
}

export interface Geometry {
    cardWidth: number;
    cardHeight: number;
    places: { left: number; top: number }[]; // slot s at index s - 1
}

// The embind class, as bound in web/core/WebBindings.cpp.
export interface WebGameNative {
    start(settings: Uint8Array, present: boolean): string;
    setToday(year: number, month: number, day: number): void;
    click(slot: number): string;
    drag(from: number, to: number): string;
    undo(): string;
    redo(): string;
    dealLevel1(): string;
    dealLevel2(): string;
    dealNumbered(number: number, level: number): string;
    dealOfTheDay(): string;
    restart(): string;
    resetToDeal(): string;
    startReplay(): string;
    replayStep(): string;
    stopReplay(): string;
    hint(): string;
    backToLastWinnable(): string;
    open(name: string, bytes: Uint8Array): string;
    saveBytes(): Uint8Array;
    saved(name: string): void;
    lineNow(): string;
    answered(request: string, analysis: string): string;
    solutionListing(): string;
    statistics(): string;
    clearStatistics(): void;
    parseDealNumber(text: string): string;
    state(): string;
    setSwitch(name: string, on: boolean): void;
    setLook(key: string): void;
    setLanguage(code: string): void;
    setDelay(seconds: number): void;
    settingsText(): Uint8Array;
    moveFocus(slot: number, move: number): number;
    faceDescription(picture: number): string;
}

// The solver's worker's side (WebAnalyst).
export interface WebAnalystNative {
    analyse(request: string): string;
}

// The solution line as the game gives it: the answer, or the request for the worker.
export interface LineAnswer {
    line: { status: Text; losing?: Text };
    request?: string;
    outcomes?: Outcome[];
    state?: State;
    stale?: boolean;
}

export interface CoreModule {
    WebGame: { new (): WebGameNative; geometry(): string };
    WebAnalyst: new () => WebAnalystNative;
}

// The core's module (the glue emscripten writes, bundled with the page) on the compiled
// WebAssembly.
export function LoadModule(): Promise<CoreModule> {
    const compiled = CompileCore();
    return VellomarCore({
        locateFile: (file: string) => new URL(file, import.meta.url).href,
        instantiateWasm: (imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void) => {
            void compiled.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => receive(instance));
            return {};
        },
    }) as Promise<CoreModule>;
}

export async function LoadCore(): Promise<{ game: WebGameNative; geometry: Geometry }> {
    const module = await LoadModule();
    return { game: new module.WebGame(), geometry: JSON.parse(module.WebGame.geometry()) as Geometry };
}

export async function LoadAnalyst(): Promise<WebAnalystNative> {
    return new (await LoadModule()).WebAnalyst();
}

// Bytes as the text the page stores (one character a byte, as the core reads them: Latin-1).
export function BytesToLatin1(bytes: Uint8Array): string {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192)
        text += String.fromCharCode(...bytes.subarray(i, i + 8192));
    return text;
}

export function Latin1ToBytes(text: string): Uint8Array {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
}
