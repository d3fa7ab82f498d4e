// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the player reads: the core's (their French source and context) and the
// page's own captions (the desktop's, by their context), in French as written or in
// English from the catalogue (translations/vellomar_en.ts, made into en.json).
import type { Text } from './core.js';

export type Language = 'fr' | 'en';

let language: Language = 'fr';
let catalogue: Record<string, string> = {};

export function SetLanguage(code: Language, englishCatalogue: Record<string, string>): void {
    language = code;
    catalogue = englishCatalogue;
}

export function CurrentLanguage(): Language {
    return language;
}

// Puts the arguments in place of %1..%99 in one pass, as the core's FillArguments does.
function Fill(format: string, args: string[]): string {
    return format.replace(/%(\d{1,2})/g, (whole, n: string) => {
        const index = Number(n) - 1;
        return index >= 0 && index < args.length ? args[index] : whole;
    });
}

// Groups of three: parted by spaces in French, by commas in English, as on the desktop.
function Grouped(value: number): string {
    const digits = String(Math.abs(value));
    const groups: string[] = [];
    for (let end = digits.length; end > 0; end -= 3)
        groups.unshift(digits.slice(Math.max(0, end - 3), end));
    return (value < 0 ? '-' : '') + groups.join(language === 'en' ? ',' : ' ');
}

// A share: "50 %" in French, "50%" in English.
export function Percent(value: number): string {
    return language === 'en' ? `${value}%` : `${value} %`;
}

// A caption of the page in the language of the moment: its French source, its context
// in the catalogue, and the catalogue's comment where two equal sources differ.
// A source the catalogue lacks is shown in French, and named on the page's root
// (data-missing-texts) for the tests to find.
export function Tr(context: string, source: string, comment = ''): string {
    if (language !== 'en')
        return source;
    const key = `${context}\u0004${source}\u0004${comment}`;
    const english = catalogue[key];
    if (english !== undefined)
        return english;
    const root = document.documentElement;
    const missing = new Set((root.dataset.missingTexts ?? '').split('\n').filter(Boolean));
    missing.add(`${context}: ${source}`);
    root.dataset.missingTexts = [...missing].join('\n');
    return source;
}

// A caption without its keyboard mark ("&Fichier" gives "Fichier").
export function Caption(context: string, source: string): string {
    return Tr(context, source).replace(/&(.)/g, '$1');
}

export function Show(text: Text | undefined): string {
    if (!text)
        return '';
    if ('verbatim' in text)
        return text.verbatim;
    if ('number' in text)
        return text.grouped ? Grouped(text.number) : String(text.number);
    if ('joined' in text)
        return text.joined.map(Show).join('');
    return Fill(Tr(text.ctx, text.src, text.cmt ?? ''), text.args.map(Show));
}
