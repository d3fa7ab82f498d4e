// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the English catalogue (translations/vellomar_en.ts, Qt Linguist's XML) into
// the page's data: {"<context>\u0004<source>\u0004<comment>": "<translation>"}.
//   node tools/catalogue.mjs <catalogue.ts> <out.json>
import { readFileSync, writeFileSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
if (!input || !output) {
    console.error('usage: catalogue.mjs <catalogue.ts> <out.json>');
    process.exit(2);
}

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const decode = (text) =>
    text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
        if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
        if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
        return entities[name] ?? whole;
    });
const field = (block, tag) => {
    const m = block.match(new RegExp(`<${tag}(?: [^>]*)?>([\\s\\S]*?)</${tag}>`));
    return m ? decode(m[1]) : null;
};

const xml = readFileSync(input, 'utf8');
const catalogue = {};
let count = 0;
for (const [, context] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = field(context, 'name');
    for (const [, message] of context.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
        const source = field(message, 'source');
        const translation = field(message, 'translation');
        if (source === null || !translation) continue;
        catalogue[`${name}\u0004${source}\u0004${field(message, 'comment') ?? ''}`] = translation;
        ++count;
    }
}
if (count === 0) {
    console.error(`catalogue.mjs: no translation in ${input}`);
    process.exit(1);
}
writeFileSync(output, JSON.stringify(catalogue));
