// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page: the game's window in the browser. It runs the core's commands, plays the
// effects that come back in order (taking the time a flash, a pause or a notice asks
// for, holding the player's input meanwhile), and keeps the settings and the game in
// the browser's storage as the text of vellomar.ini, written by the core.
import { BytesToLatin1, Latin1ToBytes, LoadCore, LoadModule } from './core.js';
import { CompileCore, FetchPictures } from './start.js';
import type { Answer, Effect, LevelStatistics, LineAnswer, Outcome, Settings, StartAnswer, State, Text, WebGameNative } from './core.js';
import { InstallPictures, PictureId, ShowPicture } from './pictures.js';
import { PaintSymbol, SymbolSheet } from './symbols.js';
import { HappyFace, SadFace, Table } from './table.js';
import { StartAnalyst } from './solver-worker.js';
import { Caption, CurrentLanguage, Percent, SetLanguage, Show, Tr } from './texts.js';
import type { Language } from './texts.js';

const StorageKey = 'vellomar.ini';
const FlashHalfMs = 100;
const Waves = ['rien.wav', 'clic.wav', 'accueil.wav', 'err.wav', 'fin.wav', 'gagne.wav', 'perdu.wav'];
const Version = '1.0.0';
const MaxHeldInput = 16;

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;
// Once the next frame has been made: its style, layout and painting are done then.
const AfterNextFrame = (run: () => void) =>
    requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = run;
        channel.port2.postMessage(null);
    });
const wait = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

// --- Sound: the game's wave files through Web Audio; a new sound replaces the one playing.
// The files are fetched with the page, so nothing is asked of the network once it is up.
class Sounds {
    private context: AudioContext | null = null;
    private files: Promise<(ArrayBuffer | null)[]> = Promise.resolve([]);
    private buffers: Promise<(AudioBuffer | null)[]> | null = null;
    private playing: AudioBufferSourceNode | null = null;
    private fetched = false;

    // Asked for once the first table is drawn: nothing is heard before a gesture anyway.
    // The audio is made ready then too: opening the sound device can take a tenth of a
    // second, too long for the player's first click or key, which only resumes it.
    Fetch(): void {
        this.fetched = true;
        try {
            this.context = new AudioContext();
        } catch {
            this.context = null; // no audio here: the game plays silent
        }
        this.files = Promise.all(
            Waves.map((name) =>
                fetch(`sounds/${name}`)
                    .then((r) => (r.ok ? r.arrayBuffer() : null))
                    .catch(() => null),
            ),
        );
    }

    // Browsers start audio only after a gesture of the player.
    Unlock(): void {
        if (this.context?.state === 'suspended')
            void this.context.resume().catch(() => undefined);
    }

    // The files decoded once both are there: the files fetched and audio allowed.
    private Buffers(context: AudioContext): Promise<(AudioBuffer | null)[]> | null {
        if (!this.fetched)
            return null;
        // A missing or damaged file plays no sound, as on the desktop.
        this.buffers ??= this.files.then((files) =>
            Promise.all(files.map((f) => (f ? context.decodeAudioData(f.slice(0)).catch(() => null) : null))),
        );
        return this.buffers;
    }

    Play(id: number): void {
        const context = this.context;
        const loading = context ? this.Buffers(context) : null;
        if (!context || !loading)
            return;
        void loading.then((buffers) => {
            const buffer = buffers[id - 1];
            if (!buffer)
                return;
            this.playing?.stop();
            const source = context.createBufferSource();
            source.buffer = buffer;
            source.connect(context.destination);
            source.start();
            this.playing = source;
        });
    }

    Loaded(): Promise<unknown> {
        return this.files;
    }
}

interface Catalogue {
    [key: string]: string;
}

class Page {
    private state!: State;
    private settings!: Settings;
    private busy = 0; // effects being played: the player's input waits
    private longOperation = 0;
    private readonly sounds = new Sounds();
    private english: Catalogue = {};
    private held: (() => Promise<void>)[] = []; // input kept while effects take their time
    private readonly table: Table;
    private solutionShown = false;
    private worker: Worker | null = null;
    private workerBusy = false;
    private workerJob = 0;
    private face = HappyFace;

    constructor(
        private readonly game: WebGameNative,
        geometry: import('./core.js').Geometry,
        private readonly englishLoaded: () => Promise<Catalogue>,
    ) {
        this.table = new Table($('table'), geometry, {
            click: (slot) => this.Command(() => this.game.click(slot), true),
            drag: (from, to) => this.Command(() => this.game.drag(from, to)),
            canDrag: (slot) => this.busy === 0 && (this.state?.slots[slot - 1]?.drag ?? false),
            key: (e) => this.Key(e),
            moveFocus: (slot, move) => this.game.moveFocus(slot, move),
        });
    }

    // --- Start --------------------------------------------------------------------------
    async Start(): Promise<void> {
        let stored: string | null = null;
        try {
            stored = localStorage.getItem(StorageKey);
        } catch {
            stored = null; // storage refused (private mode): the game runs without it
        }
        this.SetToday();
        const answer = JSON.parse(this.game.start(Latin1ToBytes(stored ?? ''), stored !== null)) as StartAnswer;
        performance.mark('vellomar-dealt');
        this.settings = answer.settings;
        // The English catalogue is waited for only where it is read.
        if (this.settings.Langue === 'en')
            this.english = await this.englishLoaded();
        this.ApplyLanguage();
        this.BuildMenus();
        this.Layout(); // and the look, at the sheet the cards are shown at
        window.addEventListener('resize', () => this.Layout());
        window.addEventListener('keydown', (e) => this.Key(e));
        // A click or a key during a motion is taken at once, the motion at its end first;
        // one that ends the burst of a win only ends it (its notice comes next).
        let swallowClick = false;
        const motionInput = (e: Event) => {
            const motion = this.table.motion;
            if (motion.Celebrating()) {
                motion.Finish();
                swallowClick = e.type === 'pointerdown';
                e.preventDefault();
                e.stopImmediatePropagation();
            } else if (motion.Busy()) {
                motion.Land();
            }
        };
        window.addEventListener('pointerdown', motionInput, { capture: true });
        window.addEventListener('keydown', motionInput, { capture: true });
        window.addEventListener('click', (e) => {
            if (swallowClick) {
                swallowClick = false;
                e.preventDefault();
                e.stopImmediatePropagation();
            }
        }, { capture: true });
        // The focus ring shows while the keyboard is in use, as on the desktop.
        window.addEventListener('pointerdown', () => {
            this.sounds.Unlock();
            document.body.classList.remove('keyboard');
        }, { capture: true });
        window.addEventListener('keydown', () => {
            this.sounds.Unlock();
            document.body.classList.add('keyboard');
        }, { capture: true });
        window.addEventListener('hashchange', () => void this.DealFromAddress(location.hash));
        window.addEventListener('pagehide', () => this.Store());
        const input = $<HTMLInputElement>('file-input');
        input.addEventListener('change', () => void this.FileChosen(input));
        const notice = answer.notice;
        const address = location.hash; // before the table shows its own deal there
        void this.Play(answer).then(async () => {
            // The table is drawn once the frame that shows it is made (a hidden page makes
            // none: a second at most): the mark the benchmark of the first table reads.
            await Promise.race([new Promise<void>((resolve) => AfterNextFrame(resolve)), wait(1000)]);
            performance.mark('vellomar-table');
            // What the first table does not need, once it is drawn (and before the page is
            // ready): the sounds, the English, and the service worker, which fetches every
            // file of the site to keep it.
            this.sounds.Fetch();
            const english = this.englishLoaded();
            if ('serviceWorker' in navigator)
                navigator.serviceWorker.register('sw.js').catch(() => undefined);
            if (notice)
                await this.Notice(Show(notice));
            await this.DealFromAddress(address);
            this.table.FocusTable();
            await Promise.all([this.sounds.Loaded(), english]);
            document.body.dataset.ready = 'true';
        });
    }

    private SetToday(): void {
        const now = new Date();
        this.game.setToday(now.getFullYear(), now.getMonth() + 1, now.getDate());
    }

    // "#donne=1234567&niveau=2": that deal, once, when the page opens or the address changes.
    private async DealFromAddress(address: string): Promise<void> {
        const params = new URLSearchParams(address.replace(/^#/, ''));
        const number = params.get('donne');
        if (!number)
            return;
        const reading = JSON.parse(this.game.parseDealNumber(number)) as { number?: number; problem?: Text };
        if (reading.number === undefined)
            return this.Notice(Show(reading.problem ?? null));
        const level = params.get('niveau') === '1' ? 1 : 2;
        if (this.state.dealNumber === reading.number && this.state.level === level)
            return;
        return this.Command(() => this.game.dealNumbered(reading.number!, level));
    }

    // The address names the deal on the table, so it can be shared.
    private ShowDealInAddress(): void {
        const hash = this.state.dealNumber ? `#donne=${this.state.dealNumber}&niveau=${this.state.level}` : '';
        if (location.hash !== hash)
            history.replaceState(null, '', hash || location.pathname + location.search);
    }

    // --- Commands and their effects --------------------------------------------------------
    // While effects take their time (a flash, the hint, a notice) the player's input
    // waits, kept in order, and goes on once they are over, as on the desktop. The
    // replay holds every command but the cards, which stay in play.
    Command(run: () => string, cardClick = false): Promise<void> {
        if (this.longOperation > 0 && !cardClick)
            return Promise.resolve();
        if (this.busy > 0) {
            if (this.held.length >= MaxHeldInput)
                return Promise.resolve();
            return new Promise((resolve) => this.held.push(() => this.Command(run, cardClick).then(resolve)));
        }
        return this.Play(JSON.parse(run()) as Answer);
    }

    private async Play(answer: Answer): Promise<void> {
        ++this.busy;
        document.body.classList.add('busy');
        try {
            for (const outcome of answer.outcomes)
                await this.PlayOutcome(outcome);
            if (answer.refusal)
                await this.Notice(Show(answer.refusal));
        } finally {
            --this.busy;
            document.body.classList.toggle('busy', this.busy > 0);
        }
        this.state = answer.state;
        this.Followed(answer);
        const last = answer.outcomes[answer.outcomes.length - 1];
        if (last)
            this.ContinueReplay(last);
        if (this.busy === 0)
            void this.held.shift()?.();
    }

    private async PlayOutcome(outcome: Outcome): Promise<void> {
        let followed = false;
        for (const effect of outcome.effects) {
            // A won game has its burst on the table first, with the motion of its last pair.
            if (effect.kind === 'Notice' && outcome.won && !followed && this.Animated()) {
                followed = true;
                this.Follow(outcome);
                await this.table.motion.Celebrate(this.settings.Apparence === 'Sombre' ? 'sombre' : 'moderne');
            }
            await this.PlayEffect(effect);
        }
        if (!followed)
            this.Follow(outcome);
    }

    private Animated(): boolean {
        return this.settings.Apparence !== 'Classique' && this.settings.Animations;
    }

    // The motion follows what the command did, as on the desktop: the board has changed already.
    private Follow(outcome: Outcome): void {
        const motion = this.table.motion;
        const dropped = this.table.dropped;
        this.table.dropped = null;
        if (!this.Animated()) {
            motion.Land();
            return;
        }
        switch (outcome.event) {
        case 'PairRemoved':
            motion.Land();
            motion.Remove(
                [0, 1].map((i) => {
                    const slot = outcome.pair[i];
                    return { slot, code: outcome.pairCodes[i], from: dropped?.slot === slot ? dropped.box : undefined };
                }),
            );
            return;
        case 'Dealt':
        case 'Reset':
        case 'Restarted': {
            motion.Finish();
            const shown: number[] = [];
            for (let slot = 1; slot <= 52; ++slot)
                if (!this.table.Card(slot)?.hidden)
                    shown.push(slot);
            motion.Deal(shown);
            return;
        }
        default:
            if (outcome.boardChanged)
                motion.Land();
        }
    }

    private async PlayEffect(e: Effect): Promise<void> {
        const slot = e.slot ?? 0;
        const code = e.code ?? 0;
        switch (e.kind) {
        case 'Show': return this.table.SetShown(slot, true);
        case 'Hide': return this.table.SetShown(slot, false);
        case 'BringToFront': return this.table.BringToFront(slot);
        case 'LoadPicture':
        case 'Draw': return this.table.Draw(slot, code);
        case 'DrawInverted': return this.table.Draw(slot, code, 'inverted');
        case 'Flash':
            this.table.Draw(slot, code, 'inverted');
            await wait(FlashHalfMs);
            this.table.Draw(slot, code);
            return wait(FlashHalfMs);
        case 'PutBack':
            this.table.SetShown(slot, true);
            if (this.Animated()) {
                // The card slides back from the pile in the time the flash takes.
                this.table.Draw(slot, code);
                this.table.motion.PutBack(slot);
                await wait(2 * FlashHalfMs);
                return this.table.motion.Land();
            }
            this.table.Draw(slot, code, 'putback');
            await wait(2 * FlashHalfMs);
            return this.table.Draw(slot, code);
        case 'Pause': return wait(e.value ?? 0);
        case 'Face': return this.SetFace(e.value ?? HappyFace);
        case 'Sound':
            if (this.settings.MnuSon)
                this.sounds.Play(e.value ?? 0);
            return;
        case 'Notice': return this.Notice(Show(e.text ?? null));
        case 'BeginLongOperation':
            ++this.longOperation;
            return this.UpdateControls();
        case 'EndLongOperation':
            this.longOperation = Math.max(0, this.longOperation - 1);
            return this.UpdateControls();
        case 'ShowSolutionWindow': return this.ShowSolution();
        case 'EnableSolutionWindow': return this.EnableSolution(true);
        case 'DisableSolutionWindow': return this.EnableSolution(false);
        case 'FocusTable': return this.table.FocusTable();
        default: return; // Place: the page lays the table out itself
        }
    }

    // After the effects: what is enabled, the deal's number, the solution line, the store.
    private Followed(answer: Answer): void {
        this.table.Update(this.state);
        this.UpdateControls();
        $('deal-number').textContent = Show(this.state.dealCaption);
        this.ShowDealInAddress();
        if (this.solutionShown)
            this.FillSolution();
        // After the table is drawn: the solver may take a frame's budget.
        const needed = answer.outcomes.some((o) => o.event === 'Awaiting');
        setTimeout(() => this.RefreshStatusLine(needed), 0);
        if (answer.outcomes.some((o) => o.boardChanged || o.event !== 'None'))
            this.Store();
        this.SetTitle(this.state.currentFile ? `Vellomar ${this.state.currentFile}` : 'Vellomar');
    }

    // Only when it changes: the browser asks for the icon again with every new title.
    private SetTitle(title: string): void {
        if (document.title !== title)
            document.title = title;
    }

    private ContinueReplay(outcome: Outcome): void {
        if (outcome.replay === 'AtOnce') {
            setTimeout(() => this.ReplayStep(), 0);
        } else if (outcome.replay === 'AfterDelay') {
            setTimeout(() => this.ReplayStep(), this.settings.tempo * 1000);
        }
    }

    private ReplayStep(): void {
        if (this.busy > 0)
            return void setTimeout(() => this.ReplayStep(), 50);
        void this.Play(JSON.parse(this.game.replayStep()) as Answer);
    }

    // F2 or the face: the replay stops after its next click, back at the deal. The
    // game takes the request at once; it changes nothing on the table by itself.
    private StopReplay(): void {
        if (this.state.replayRunning)
            this.game.stopReplay();
    }

    private SetFace(picture: number): void {
        const face = $('face');
        this.face = picture;
        ShowPicture(face, PictureId(this.Deck(), picture), 32, 32);
        face.dataset.face = picture === SadFace ? 'sad' : 'happy';
        face.setAttribute('aria-description', Show(JSON.parse(this.game.faceDescription(picture)) as Text));
    }

    // The solution line: asked of the game after every command, answered at once when
    // the solver needs no more than a frame, otherwise by the worker ("Analyse…"
    // meanwhile). A hint or the way back waiting for the answer (needed) asks even
    // with the line hidden.
    private RefreshStatusLine(needed = false): void {
        if (!this.settings.IndicateurSolution && !needed) {
            this.ShowLine(null);
            return;
        }
        const answer = JSON.parse(this.game.lineNow()) as LineAnswer;
        this.ShowLine(answer);
        if (answer.request)
            this.AskWorker(answer.request);
        else
            this.PlayLineOutcomes(answer);
    }

    private ShowLine(answer: LineAnswer | null): void {
        const shown = this.settings.IndicateurSolution && answer !== null;
        $('status-line').textContent = shown ? Show(answer.line.status) : '';
        $('loss-line').textContent = shown ? Show(answer.line.losing ?? null) : '';
    }

    private AskWorker(request: string): void {
        // A search for a table left since is of no use: its worker gives way.
        if (this.workerBusy && this.worker) {
            this.worker.terminate();
            this.worker = null;
        }
        if (!this.worker) {
            this.worker = new Worker(new URL(import.meta.url), { type: 'module' });
            this.worker.onmessage = (e: MessageEvent<{ job: number; request: string; analysis: string }>) => {
                this.workerBusy = false;
                if (e.data.job !== this.workerJob)
                    return;
                const answer = JSON.parse(this.game.answered(e.data.request, e.data.analysis)) as LineAnswer;
                if (answer.stale)
                    return this.RefreshStatusLine();
                this.ShowLine(answer);
                this.PlayLineOutcomes(answer);
            };
        }
        this.workerBusy = true;
        this.worker.postMessage({ job: ++this.workerJob, request });
    }

    // A hint or a way back the answer made: played once the table is free.
    private PlayLineOutcomes(answer: LineAnswer): void {
        if (!answer.outcomes?.length || !answer.state)
            return;
        const play = () => {
            if (this.busy > 0)
                return void setTimeout(play, 20);
            void this.Play({ outcomes: answer.outcomes!, state: answer.state! });
        };
        play();
    }

    // --- Storage ----------------------------------------------------------------------------
    Store(): void {
        const text = this.game.settingsText();
        if (text.length === 0)
            return; // the stored text was refused: it is never written over
        try {
            localStorage.setItem(StorageKey, BytesToLatin1(text));
        } catch {
            // Storage full or refused: the game goes on, as with a read-only settings file.
        }
    }

    // --- Controls -----------------------------------------------------------------------------
    private UpdateControls(): void {
        const held = this.longOperation > 0 || (this.state?.replayRunning ?? false);
        const s = this.state;
        const enable = (id: string, on: boolean) => {
            const element = document.getElementById(id) as HTMLButtonElement | null;
            if (element)
                element.disabled = !on;
        };
        for (const id of ['BTnouvelle', 'Button2', 'BTannul', 'menu-button', 'MnuFichier', 'MnuOptions', 'MnuAide'])
            enable(id, !held);
        enable('Button1', !held && !!s?.solutionKnown);
        enable('Solution1', !held && !!s?.solutionKnown);
        enable('MnuRejouer', !held && !!s?.solutionKnown);
        enable('MnuRetablir', !held && !!s?.canRedo);
        document.body.classList.toggle('held', held);
        for (const [id, on] of Object.entries(this.Checks()))
            document.getElementById(id)?.setAttribute('aria-checked', on ? 'true' : 'false');
    }

    private Checks(): Record<string, boolean> {
        const s = this.settings;
        return {
            MnuSon: s.MnuSon,
            SauvAuto: s.SauvAuto,
            MnuAnnulationsIllimitees: s.AnnulationsIllimitees,
            MnuIndicateur: s.IndicateurSolution,
            MnuGagnables: s.DonnesGagnables,
            MnuClassique: s.Apparence === 'Classique',
            MnuModerne: s.Apparence === 'Moderne',
            MnuSombre: s.Apparence === 'Sombre',
            MnuAnimations: s.Animations,
            MnuQuatreCouleurs: s.QuatreCouleurs,
            MnuFrancais: CurrentLanguage() === 'fr',
            MnuEnglish: CurrentLanguage() === 'en',
        };
    }

    private Switch(name: keyof Settings & string, on: boolean): void {
        (this.settings as unknown as Record<string, unknown>)[name] = on;
        this.game.setSwitch(name, on);
        this.UpdateControls();
        this.Store();
    }

    // The deck of the look, in the letters of the language (J, Q, K in English).
    private Deck(): string {
        const look = this.settings.Apparence;
        const deck = look === 'Moderne' ? 'moderne' : look === 'Sombre' ? 'sombre' : 'classique';
        const four = deck !== 'classique' && this.settings.QuatreCouleurs ? '-4' : '';
        return `${deck}${four}${CurrentLanguage() === 'en' ? '-en' : ''}`;
    }

    private ApplyLook(): void {
        const look = this.settings.Apparence;
        document.body.dataset.look = look === 'Moderne' ? 'moderne' : look === 'Sombre' ? 'sombre' : 'classique';
        this.table.SetDeck(this.Deck());
        this.SetFace(this.face);
        document.body.classList.toggle('four-colours', this.settings.QuatreCouleurs);
        document.body.classList.toggle('animated', look !== 'Classique' && this.settings.Animations);
    }

    private ApplyLanguage(): void {
        const code: Language = this.settings.Langue === 'en' ? 'en' : 'fr';
        SetLanguage(code, this.english);
        document.documentElement.lang = code;
    }

    private Layout(): void {
        const area = $('table');
        this.table.Layout(area.clientWidth, area.clientHeight);
        // The phone's controls take another height: laid out once more with them.
        if (document.body.classList.contains('phone') !== this.table.phone) {
            document.body.classList.toggle('phone', this.table.phone);
            this.table.Layout(area.clientWidth, area.clientHeight);
        }
        this.ApplyLook();
    }

    // --- Menus and buttons ---------------------------------------------------------------------
    private BuildMenus(): void {
        type Item = [id: string, caption: string, action: () => void, keys?: string, check?: boolean];
        const fichier: Item[] = [
            ['Nouvellepartieniveau11', '&Nouvelle &partie niveau 1', () => this.DealLevel1(), 'Ctrl+P'],
            ['Nouvellepartie1', '&Nouvelle partie niveau 2', () => this.DealLevel2(), 'Ctrl+N'],
            ['MnuChoisirDonne', 'Choisir une &donne...', () => void this.ChooseDeal()],
            ['MnuDonneDuJour', 'Donne du &jour', () => this.DealOfTheDay()],
            ['MnuRecommencer', 'Re&commencer la donne', () => this.Command(() => this.game.restart()), 'Ctrl+R'],
            ['-', '', () => {}],
            ['Ouvrir1', '&Ouvrir...', () => this.OpenFile(), 'Ctrl+O'],
            ['-', '', () => {}],
            ['Enregistrer1', '&Enregistrer', () => this.SaveFile(), 'Ctrl+S'],
            ['Enregistersous1', 'Enregister &sous...', () => void this.SaveFileAs()],
        ];
        const options: Item[] = [
            ['MnuSon', '&Son On Off', () => this.Switch('MnuSon', !this.settings.MnuSon), undefined, true],
            ['SauvAuto', 'Sau&vegarde automatique', () => this.Switch('SauvAuto', !this.settings.SauvAuto), undefined, true],
            ['-', '', () => {}],
            ['Solution1', 'S&olution', () => this.ResetToDeal()],
            ['MnuRejouer', '&Rejouer solution en automate', () => void this.AskReplay(), 'F4'],
            ['-', '', () => {}],
            ['Annulerderniercoup1', '&Annuler dernier coup', () => this.Undo(), 'Ctrl+Z'],
            ['MnuRetablir', 'Rétab&lir le coup', () => this.Command(() => this.game.redo()), 'Ctrl+Y'],
            ['MnuAnnulationsIllimitees', 'Annulations illi&mitées', () => this.Switch('AnnulationsIllimitees', !this.settings.AnnulationsIllimitees), undefined, true],
            ['MnuRevenir', 'Revenir au dernier coup &gagnable', () => this.Command(() => this.game.backToLastWinnable()), 'Ctrl+Shift+I'],
            ['-', '', () => {}],
            ['MnuIndicateur', 'Indi&cateur de solution', () => {
                this.Switch('IndicateurSolution', !this.settings.IndicateurSolution);
                this.RefreshStatusLine();
            }, undefined, true],
            ['MnuIndice', '&Indice', () => this.Command(() => this.game.hint()), 'Ctrl+I'],
            ['MnuGagnables', '&Donnes gagnables seulement', () => this.Switch('DonnesGagnables', !this.settings.DonnesGagnables), undefined, true],
            ['-', '', () => {}],
            ['MnuStatistiques', 'S&tatistiques...', () => void this.ShowStatistics()],
            ['-', 'A&pparence', () => {}],
            ['MnuClassique', '&Classique', () => this.SetLook('Classique'), undefined, true],
            ['MnuModerne', '&Moderne', () => this.SetLook('Moderne'), undefined, true],
            ['MnuSombre', '&Sombre', () => this.SetLook('Sombre'), undefined, true],
            ['MnuAnimations', 'A&nimations', () => {
                this.Switch('Animations', !this.settings.Animations);
                this.ApplyLook();
            }, undefined, true],
            ['MnuQuatreCouleurs', '&Quatre couleurs', () => {
                this.Switch('QuatreCouleurs', !this.settings.QuatreCouleurs);
                this.ApplyLook();
            }, undefined, true],
            ['-', 'Lang&ue', () => {}],
            ['MnuFrancais', 'Français', () => void this.ChooseLanguage('fr'), undefined, true],
            ['MnuEnglish', 'English', () => void this.ChooseLanguage('en'), undefined, true],
        ];
        const aide: Item[] = [
            ['Rubriqued1', '&Comment jouer...', () => this.ShowHelp(), 'F1'],
            ['Apropos1', '&A propos...', () => void this.ShowAbout()],
        ];
        const bar = $('menus');
        bar.replaceChildren();
        const menus: [string, string, Item[]][] = [
            ['MnuFichier', '&Fichier', fichier],
            ['MnuOptions', '&Options', options],
            ['MnuAide', '&Aide', aide],
        ];
        const closeAll = () => {
            for (const panel of bar.querySelectorAll<HTMLElement>('[role=menu]'))
                panel.hidden = true;
            for (const b of bar.querySelectorAll<HTMLElement>('.menu-title'))
                b.setAttribute('aria-expanded', 'false');
            $('menu-button').setAttribute('aria-expanded', 'false');
            document.body.classList.remove('menus-open');
        };
        for (const [id, caption, items] of menus) {
            const group = document.createElement('div');
            group.className = 'menu';
            const title = document.createElement('button');
            title.id = id;
            title.className = 'menu-title';
            title.textContent = Caption('TForm1', caption);
            title.setAttribute('aria-haspopup', 'menu');
            title.setAttribute('aria-expanded', 'false');
            const panel = document.createElement('div');
            panel.setAttribute('role', 'menu');
            panel.hidden = true;
            title.addEventListener('click', () => {
                const open = panel.hidden;
                closeAll();
                panel.hidden = !open;
                title.setAttribute('aria-expanded', String(open));
                if (open)
                    panel.querySelector<HTMLElement>('button:not([disabled])')?.focus();
            });
            for (const [itemId, itemCaption, action, keys, check] of items) {
                // A separator, with the name of the group that follows it when it has one.
                if (itemId === '-') {
                    const line = document.createElement('div');
                    line.setAttribute('role', 'separator');
                    if (itemCaption) {
                        line.className = 'group';
                        line.textContent = Caption('TForm1', itemCaption);
                    }
                    panel.appendChild(line);
                    continue;
                }
                const item = document.createElement('button');
                item.id = itemId;
                item.setAttribute('role', check ? 'menuitemcheckbox' : 'menuitem');
                const label = document.createElement('span');
                label.textContent = this.ItemCaption(itemId, itemCaption);
                item.appendChild(label);
                if (keys) {
                    const k = document.createElement('kbd');
                    k.textContent = keys;
                    item.appendChild(k);
                }
                item.addEventListener('click', () => {
                    closeAll();
                    action();
                });
                panel.appendChild(item);
            }
            group.append(title, panel);
            bar.appendChild(group);
        }
        const menuButton = $('menu-button');
        menuButton.setAttribute('aria-label', Caption('TForm1', '&Options'));
        menuButton.onclick = () => {
            const open = !document.body.classList.contains('menus-open');
            closeAll();
            document.body.classList.toggle('menus-open', open);
            menuButton.setAttribute('aria-expanded', String(open));
            if (open)
                for (const panel of bar.querySelectorAll<HTMLElement>('[role=menu]'))
                    panel.hidden = false;
        };
        document.addEventListener('pointerdown', (e) => {
            if (!(e.target as HTMLElement).closest('#menubar'))
                closeAll();
        });
        this.closeMenus = closeAll;

        const button = (id: string, caption: string, action: () => void) => {
            const b = $<HTMLButtonElement>(id);
            b.textContent = Caption('TForm1', caption);
            b.onclick = action;
        };
        button('Button1', '&Solution', () => this.ResetToDeal());
        button('BTnouvelle', 'Nouvelle &partie niveau 1', () => this.DealLevel1());
        button('Button2', '&Nouvelle partie niveau 2', () => this.DealLevel2());
        button('BTannul', '&Annuler le dernier coup', () => this.Undo());
        const face = $('face');
        face.setAttribute('aria-label', Tr('CardTable', 'Visage'));
        face.onclick = () => {
            if (this.state.replayRunning)
                this.StopReplay();
        };
        $('table').setAttribute('aria-label', Tr('TForm1', 'Table de jeu'));
        $('deal-number').setAttribute('aria-label', Tr('TForm1', 'Numéro de la donne'));
        $('status-line').setAttribute('aria-label', Caption('TForm1', 'Indi&cateur de solution'));
        this.UpdateControls();
    }

    private closeMenus: () => void = () => {};

    // Each language is named in its own language, never translated.
    private ItemCaption(id: string, caption: string): string {
        if (id === 'MnuFrancais' || id === 'MnuEnglish')
            return caption;
        return Caption('TForm1', caption);
    }

    private SetLook(key: string): void {
        this.settings.Apparence = key;
        this.game.setLook(key);
        this.ApplyLook();
        this.UpdateControls();
        this.Store();
    }

    private async ChooseLanguage(code: Language): Promise<void> {
        if (code === 'en')
            this.english = await this.englishLoaded();
        this.settings.Langue = code;
        this.game.setLanguage(code);
        this.ApplyLanguage();
        this.ApplyLook();
        this.BuildMenus();
        this.Followed({ outcomes: [], state: this.state });
        this.Store();
    }

    // --- The game's commands, as the window names them -------------------------------------------
    private DealLevel1(): void {
        this.HideSolution();
        this.Command(() => this.game.dealLevel1());
    }

    private DealLevel2(): void {
        this.HideSolution();
        this.Command(() => this.game.dealLevel2());
    }

    private DealOfTheDay(): void {
        this.HideSolution();
        this.SetToday();
        this.Command(() => this.game.dealOfTheDay());
    }

    private Undo(): void {
        this.Command(() => this.game.undo());
    }

    private ResetToDeal(): void {
        this.Command(() => this.game.resetToDeal());
    }

    // The window-wide keys, as on the desktop.
    private Key(e: KeyboardEvent): void {
        if (e.defaultPrevented)
            return;
        const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
        const ctrl = e.ctrlKey || e.metaKey;
        const act = (run: () => void) => {
            e.preventDefault();
            run();
        };
        if (key === 'F2')
            return act(() => this.StopReplay());
        if (key === 'Escape')
            return act(() => this.closeMenus());
        if (document.querySelector('dialog[open]:modal'))
            return;
        if (key === 'F1')
            return act(() => this.ShowHelp());
        if (key === 'F4' && !ctrl)
            return act(() => void this.AskReplay());
        if (!ctrl)
            return;
        if (e.shiftKey && key === 'i')
            return act(() => this.Command(() => this.game.backToLastWinnable()));
        if ((e.shiftKey && key === 'z') || key === 'y')
            return act(() => this.Command(() => this.game.redo()));
        const commands: Record<string, () => void> = {
            p: () => this.DealLevel1(),
            n: () => this.DealLevel2(),
            r: () => this.Command(() => this.game.restart()),
            o: () => this.OpenFile(),
            s: () => this.SaveFile(),
            z: () => this.Undo(),
            i: () => this.Command(() => this.game.hint()),
        };
        if (!e.shiftKey && commands[key])
            act(commands[key]);
    }

    // --- Files: "Ouvrir" uploads a .vlm file, "Enregistrer" downloads one ---------------------------
    private OpenFile(): void {
        if (this.busy > 0 || this.longOperation > 0 || this.state.replayRunning)
            return;
        const input = $<HTMLInputElement>('file-input');
        input.value = '';
        input.click();
    }

    // The file the player chose (the file dialog, or dropped on the input by a test).
    private async FileChosen(input: HTMLInputElement): Promise<void> {
        const file = input.files?.[0];
        if (!file)
            return;
        // Far larger than any game: not read whole; the core refuses it by its size.
        const limit = 2 * 1024 * 1024;
        const bytes = file.size > limit ? new Uint8Array(limit) : new Uint8Array(await file.arrayBuffer());
        input.value = '';
        this.HideSolution();
        await this.Command(() => this.game.open(file.name, bytes));
    }

    // The name the game is downloaded under: asked, then kept as the current file's.
    private SaveFileAs(): Promise<void> {
        if (this.busy > 0 || this.longOperation > 0 || this.state.replayRunning)
            return Promise.resolve();
        return new Promise((resolve) => {
            const dialog = $<HTMLDialogElement>('save-as');
            $('save-as-title').textContent = Tr('GameFileCommands', 'Enregistrer sous');
            $('save-as-ok').textContent = Tr('ChooseDealDialog', 'OK');
            $('save-as-cancel').textContent = Tr('ChooseDealDialog', 'Annuler');
            const field = $<HTMLInputElement>('save-as-name');
            field.value = this.state.currentFile || 'defaut.vlm';
            $('save-as-cancel').onclick = () => dialog.close('cancel');
            $('save-as-ok').onclick = () => dialog.close('ok');
            field.onkeydown = (e) => {
                if (e.key === 'Enter')
                    dialog.close('ok');
            };
            dialog.onclose = () => {
                // A name, not a path; the game's extension when it has none.
                const name = field.value.replace(/[\\/:*?"<>|\u0000-\u001f]/g, '').trim();
                if (dialog.returnValue === 'ok' && name)
                    this.SaveFile(/\.vlm$/i.test(name) ? name : `${name}.vlm`);
                resolve();
            };
            dialog.returnValue = '';
            dialog.showModal();
            field.select();
        });
    }

    private SaveFile(chosen = ''): void {
        if (this.busy > 0 || this.longOperation > 0 || this.state.replayRunning)
            return;
        const name = chosen || this.state.currentFile || 'defaut.vlm';
        const blob = new Blob([this.game.saveBytes() as BlobPart], { type: 'application/x-vellomar' });
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 1000);
        this.game.saved(name);
        this.SetTitle(`Vellomar ${name}`);
        this.state.currentFile = name;
    }

    // --- Boxes -------------------------------------------------------------------------------------------
    // A notice: a modal box; what follows waits until it is closed.
    private Notice(text: string): Promise<void> {
        return new Promise((resolve) => {
            const dialog = $<HTMLDialogElement>('notice');
            $('notice-title').textContent = Tr('BoitDial', 'Information');
            $('notice-text').textContent = text;
            const ok = $<HTMLButtonElement>('notice-ok');
            ok.textContent = Tr('BoitDial', 'OK');
            dialog.onclose = () => {
                this.table.FocusTable();
                resolve();
            };
            dialog.showModal();
            ok.focus();
        });
    }

    private ShowSolution(): void {
        const panel = $<HTMLDialogElement>('solution');
        this.solutionShown = true;
        $('solution-title').textContent = Tr('TForm3', 'Solution');
        const actions: [string, string, () => void][] = [
            ['solution-reset', 'Réinitialiser la partie', () => this.ResetToDeal()],
            ['solution-replay', 'Rejouer solution en automate', () => void this.AskReplay()],
            ['solution-close', 'Fermer la fenêtre', () => this.HideSolution()],
        ];
        for (const [id, caption, action] of actions) {
            const b = $<HTMLButtonElement>(id);
            b.textContent = Tr('TForm3', caption);
            b.onclick = action;
        }
        this.FillSolution();
        if (!panel.open)
            panel.show();
    }

    private FillSolution(): void {
        const listing = JSON.parse(this.game.solutionListing()) as Text;
        $('solution-text').textContent = listing ? Show(listing) : Tr('TForm3', "Rien pour l'instant");
    }

    private EnableSolution(on: boolean): void {
        for (const b of $('solution').querySelectorAll('button'))
            (b as HTMLButtonElement).disabled = !on;
    }

    private HideSolution(): void {
        this.solutionShown = false;
        $<HTMLDialogElement>('solution').close();
    }

    // The delay dialog, then the replay.
    private AskReplay(): Promise<void> {
        if (!this.state.solutionKnown || this.state.replayRunning || this.busy > 0)
            return Promise.resolve();
        return new Promise((resolve) => {
            const dialog = $<HTMLDialogElement>('delay');
            $('delay-title').textContent = Tr('TTemporise', 'Délai entre chaque carte');
            $('delay-text').textContent = Tr('TTemporise', "Délai d'attente entre chaque carte.\nValeur par défaut : 2 secondes.");
            $('delay-stop').textContent = Tr('TTemporise', "Pour arrêter le jeu automatique cliquez\nsur l'icone 'sourire' ou appuyez sur F2");
            const field = $<HTMLInputElement>('delay-value');
            field.value = String(this.settings.tempo);
            const buttons: [string, string][] = [
                ['delay-default', '&Valeur par défaut'],
                ['delay-go', '&Continuer'],
                ['delay-cancel', '&Annuler'],
            ];
            for (const [id, caption] of buttons)
                $(id).textContent = Caption('TTemporise', caption);
            $('delay-default').onclick = () => void (field.value = '2');
            $('delay-cancel').onclick = () => dialog.close('cancel');
            $('delay-go').onclick = () => dialog.close('go');
            dialog.onclose = () => {
                if (dialog.returnValue === 'go') {
                    const seconds = Math.min(9, Math.max(1, Math.round(Number(field.value)) || 2));
                    this.settings.tempo = seconds;
                    this.game.setDelay(seconds);
                    this.Store();
                    this.Command(() => this.game.startReplay());
                }
                resolve();
            };
            dialog.returnValue = '';
            dialog.showModal();
            $('delay-go').focus();
        });
    }

    private ChooseDeal(): Promise<void> {
        return new Promise((resolve) => {
            const dialog = $<HTMLDialogElement>('choose');
            $('choose-title').textContent = Tr('ChooseDealDialog', 'Choisir une donne');
            $('choose-caption').textContent = Caption('ChooseDealDialog', '&Numéro de la donne :');
            $('choose-level1-caption').textContent = Caption('ChooseDealDialog', 'Niveau &1');
            $('choose-level2-caption').textContent = Caption('ChooseDealDialog', 'Niveau &2');
            $('choose-ok').textContent = Tr('ChooseDealDialog', 'OK');
            $('choose-cancel').textContent = Tr('ChooseDealDialog', 'Annuler');
            const field = $<HTMLInputElement>('choose-number');
            field.value = this.state.dealNumber ? String(this.state.dealNumber) : '';
            const problem = $('choose-problem');
            problem.textContent = '';
            $('choose-cancel').onclick = () => dialog.close('cancel');
            $('choose-ok').onclick = () => {
                const reading = JSON.parse(this.game.parseDealNumber(field.value)) as { number?: number; problem?: Text };
                if (reading.number === undefined) {
                    problem.textContent = Show(reading.problem ?? null);
                    field.focus();
                    return;
                }
                dialog.close('ok');
                const level = $<HTMLInputElement>('choose-level1').checked ? 1 : 2;
                this.HideSolution();
                this.Command(() => this.game.dealNumbered(reading.number!, level));
            };
            dialog.onclose = () => resolve();
            dialog.showModal();
            field.focus();
        });
    }

    private ShowStatistics(): Promise<void> {
        return new Promise((resolve) => {
            const dialog = $<HTMLDialogElement>('statistics');
            const T = (s: string, c = '') => Tr('StatisticsWindow', s, c);
            $('statistics-title').textContent = T('Statistiques');
            const fill = () => {
                const levels = (JSON.parse(this.game.statistics()) as { levels: LevelStatistics[] }).levels;
                const body = $('statistics-levels');
                body.replaceChildren();
                levels.forEach((l, index) => {
                    const section = document.createElement('section');
                    const h = document.createElement('h3');
                    h.textContent = T('Niveau %1').replace('%1', String(index + 1));
                    section.appendChild(h);
                    const rows: [string, string][] = [
                        ['Parties jouées', String(l.played)],
                        ['Gagnées', String(l.won)],
                        ['Pourcentage', Percent(l.winPercent)],
                        ['Série en cours', String(l.streak)],
                        ['Meilleure série', String(l.bestStreak)],
                        ["Résolues par l'automate", String(l.solved)],
                        ['Aidées', String(l.helped)],
                        ['Gagnées sans aide', String(l.unaided)],
                    ];
                    const list = document.createElement('dl');
                    for (const [caption, value] of rows) {
                        const dt = document.createElement('dt');
                        dt.textContent = T('%1 :', "a figure's caption").replace('%1', T(caption));
                        const dd = document.createElement('dd');
                        dd.textContent = value;
                        list.append(dt, dd);
                    }
                    section.appendChild(list);
                    const chartCaption = document.createElement('p');
                    chartCaption.textContent = T('Les 30 dernières parties :');
                    const chart = document.createElement('div');
                    chart.className = 'chart';
                    chart.setAttribute('role', 'img');
                    const words: Record<string, string> = { G: 'gagnée', A: 'aidée', P: 'perdue', R: "résolue par l'automate" };
                    chart.setAttribute('aria-label', T('Les 30 dernières parties, niveau %1').replace('%1', String(index + 1)));
                    chart.setAttribute(
                        'aria-description',
                        l.lastResults ? [...l.lastResults].map((c) => T(words[c] ?? 'perdue')).join(', ') : T('Aucune partie terminée.'),
                    );
                    for (const c of l.lastResults) {
                        const bar = document.createElement('span');
                        bar.className = `result result-${c}`;
                        bar.title = T(words[c] ?? 'perdue');
                        chart.appendChild(bar);
                    }
                    section.append(chartCaption, chart);
                    body.appendChild(section);
                });
            };
            fill();
            $('statistics-clear').textContent = Caption('StatisticsWindow', '&Remettre à zéro');
            $('statistics-close').textContent = Caption('StatisticsWindow', '&Fermer');
            $('statistics-clear').onclick = () => {
                if (confirm(T('Remettre à zéro les statistiques des deux niveaux ?'))) {
                    this.game.clearStatistics();
                    this.Store();
                    fill();
                }
            };
            $('statistics-close').onclick = () => dialog.close();
            dialog.onclose = () => resolve();
            dialog.showModal();
        });
    }

    private ShowAbout(): Promise<void> {
        if (this.settings.MnuSon)
            this.sounds.Play(2);
        return new Promise((resolve) => {
            const dialog = $<HTMLDialogElement>('about');
            $('about-title').textContent = Tr('TForm2', 'A propos');
            $('about-text').textContent = Tr('Nompas', 'Vellomar\nVersion %1 — %2\nUne patience de paires pour le bureau Linux.')
                .replace('%1', Version)
                .replace('%2', document.documentElement.dataset.built ?? '');
            $('about-ok').textContent = Tr('TForm2', 'Ok');
            $('about-ok').onclick = () => dialog.close();
            ShowPicture($('about-face'), PictureId(this.Deck(), HappyFace), 32, 32);
            ShowPicture(document.querySelector<HTMLElement>('#about .title-picture')!, 'title', 105, 55);
            dialog.onclose = () => resolve();
            dialog.showModal();
        });
    }

    private ShowHelp(): void {
        const dialog = $<HTMLDialogElement>('help');
        $('help-title').textContent = Tr('HelpWindow', 'Aide de Vellomar');
        let frame = document.getElementById('help-frame') as HTMLIFrameElement | null;
        if (!frame) {
            frame = document.createElement('iframe');
            frame.id = 'help-frame';
            frame.title = 'Vellomar';
            // The help's text has the focus, to be read with the keys: Escape closes it from
            // there too (a key in the frame never reaches the page's dialog).
            const help = frame;
            help.addEventListener('load', () =>
                help.contentWindow?.addEventListener('keydown', (e) => {
                    if (e.key === 'Escape')
                        dialog.close();
                }),
            );
            $('help-title').after(frame);
        }
        frame.src = CurrentLanguage() === 'en' ? 'help/vellomar_en.html' : 'help/vellomar.html';
        $('help-close').textContent = Caption('StatisticsWindow', '&Fermer');
        $('help-close').onclick = () => dialog.close();
        dialog.showModal();
    }
}

async function Main(): Promise<void> {
    // The pictures come with the core, both asked for at once (by boot.js, most often).
    const pictures = FetchPictures();
    // The English catalogue, asked for once: at the start in English, otherwise after the first table.
    let catalogue: Promise<Catalogue> | null = null;
    const english = () =>
        (catalogue ??= fetch('en.json')
            .then((r) => r.json() as Promise<Catalogue>)
            .catch(() => ({}) as Catalogue)); // no catalogue: the French sources are shown
    const { game, geometry } = await LoadCore();
    performance.mark('vellomar-core');
    InstallPictures(await pictures);
    performance.mark('vellomar-pictures');
    await new Page(game, geometry, english).Start();
}

// The one script of the site: the page, or in the solver's worker the analyst.
if (typeof document === 'undefined') {
    StartAnalyst(self as unknown as DedicatedWorkerGlobalScope);
} else {
    void CompileCore(); // at once, if boot.js has not: the first thing the table waits for
    void Main();
}

// The core's module and the pictures' painter, for the page's tests.
export { LoadModule, PaintSymbol, SymbolSheet };
