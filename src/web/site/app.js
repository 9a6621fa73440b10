// The page: draws what the binding answers and passes on what the player does. Every rule,
// solve and puzzle comes from the compiled core (safe-puzzle.js and its .wasm).
import createSafePuzzle from './safe-puzzle.js';
import { pageTexts } from './texts.js';
import { focusCell, moveByKey, noteFocus, placeTabStop } from './board.js';
import { SHEET_MOST, printSheet } from './print.js';
import { printTexts } from './print_texts.js';
import { setUpTheme } from './theme.js';
import { hintCells, hintEntryText, renderHintAids } from './hints.js';
import { ask, dismiss } from './confirm.js';
import { gameKeyOf, openGames } from './games.js';
import { keepingTexts } from './keeping_texts.js';
import { playTexts } from './play_texts.js';
import { applyAction, replay, view } from './replay.js';
import { openStore } from './storage.js';
import { createUndo } from './undo.js';
import { emptyNotes, filled, focusNote, moveInNotes, renderNotes, toggled } from './notes.js';
import { dailyLink, dateName, loadDaily, recordSolved, renderDaily, resultGrid, secondsToNext, today } from './daily.js';
import { installShare, shareText } from './share.js';
import { isStatsKey, openStats } from './stats.js';
import { returnTexts } from './return_texts.js';
import { openCoreWorker } from './core_client.js';

const core = await createSafePuzzle();
// Every argument goes to the core as text, which checks it, numbers of a saved game included.
// `call` asks the page's own copy of the core, for what takes a few milliseconds at any size
// (a game replayed, the marks' conflicts, the texts); `work` asks the worker's copy, for what
// can take long (a puzzle made, its reasoning, a solve), so no tap waits on it.
const call = (name, ...args) => JSON.parse(core.ccall(name, 'string', args.map(() => 'string'), args.map(String)));
// While the worker works: the page says so, after a moment, with a button to stop it.
const BUSY_SHOWN_AFTER_MS = 100;
let busyTimer = null;
const worker = openCoreWorker((busy) => {
  document.body.dataset.busy = String(busy);
  clearTimeout(busyTimer);
  if (busy) busyTimer = setTimeout(() => { $('busy').hidden = false; }, BUSY_SHOWN_AFTER_MS);
  else $('busy').hidden = true;
});
const work = (name, ...args) => worker.ask(name, ...args);
// Work stopped by the player, or given up for newer work, is no error.
const unlessCancelled = (error) => {
  if (!error?.cancelled) throw error;
};

const SIZES = call('web_constants');
const TEXTS = pageTexts(SIZES);
for (const words of [keepingTexts, playTexts, returnTexts, printTexts]) {
  for (const [name, texts] of Object.entries(words)) Object.assign(TEXTS[name], texts);
}
const STORE = { language: 'safe-puzzle.language', mode: 'safe-puzzle.mode', timer: 'safe-puzzle.timer', howTo: 'safe-puzzle.how-to' };
const $ = (id) => document.getElementById(id);
const store = openStore();
const games = openGames(store);
const stats = openStats(store, call);
const undo = createUndo();

let language = store.get(STORE.language) === 'en' ? 'en' : 'zh-Hant';
let mode = ['play', 'solve', 'make'].includes(store.get(STORE.mode)) ? store.get(STORE.mode) : 'play';
let puzzle = null; // what the binding says of the puzzle on the board
// The player's game: its link, marks and actions (saved on every change), the counts the core
// replays from them, and entries typed that were no code (shown, not kept).
let game = null;
let solveResult = null;
let makeResult = null;
let notice = null; // [text key, argument]
let setAsideLink = null; // the link of a saved game that could not be replayed
let pathCache = null; // the reasoning of the puzzle on the board, in the page's language
let playCache = null; // the game as the core replays it from the player's actions
const GRADE_LIST = call('web_grades');
const GRADES = GRADE_LIST.grades;
// The grades a new puzzle of `digits` is offered in, as the core says.
const offeredGrades = (digits) => GRADES.filter((grade) => GRADE_LIST.offered[digits - SIZES.minDigits]?.includes(grade.difficulty));

const t = () => TEXTS[language];
const english = () => language === 'en';
const trimStory = (text) => text.replace(/^\n/, '').replace(/\n$/, '');
// What a person typed, read as play reads a line: full-width digits, any white space.
const typed = (text) => call('web_typed', text).text;

function randomSeed() {
  return crypto.getRandomValues(new BigUint64Array(1))[0].toString();
}

// A puzzle's size: its code's digits and its people, from its guesses.
const sizeOf = (guesses) => ({ digits: guesses[0]?.length ?? SIZES.classicDigits, people: guesses.length });
const isClassic = (size) => size.digits === SIZES.classicDigits && size.people === SIZES.classicPeople;
const emptyMarks = (guesses) => '.'.repeat(guesses.length * sizeOf(guesses).digits);
const fewestPeople = (digits) => SIZES.fewestPeople[digits - SIZES.minDigits];
const defaultPeople = (digits) => SIZES.defaultPeople[digits - SIZES.minDigits];

// A seed's link names its size unless it is seven digits and four people, so the links of
// those read as they always have.
function linkOf(source) {
  if (source.daily !== undefined) return dailyLink(source.daily);
  if (source.seed === undefined) return `#guesses=${source.guesses.join(',')}`;
  const grade = source.difficulty ? `&difficulty=${source.difficulty}` : '';
  const size = source.digits === undefined || isClassic(source) ? '' : `&digits=${source.digits}&people=${source.people}`;
  return `#seed=${source.seed}${grade}${size}`;
}

// The size a seed's link names, which the core has read: its digits, and its people or the
// usual people of those digits.
function sizeOfLink(source) {
  const digits = Number(source.digits) || SIZES.classicDigits;
  return { digits, people: Number(source.people) || defaultPeople(digits) };
}

// What a link asks for: a seed's puzzle (of a grade, of a size), a list of guesses, or why it
// cannot be read. The core reads the values; a size left out is the usual one.
function readHash(hash) {
  const params = new URLSearchParams(hash.replace(/^#/, ''));
  const names = [...params.keys()];
  const once = new Set(names).size === names.length;
  const keys = names.sort().join('&');
  if (once && params.has('seed') && names.every((name) => ['seed', 'difficulty', 'digits', 'people'].includes(name))) {
    return { seed: params.get('seed'), difficulty: params.get('difficulty') ?? undefined, digits: params.get('digits') ?? '', people: params.get('people') ?? '' };
  }
  if (keys === 'guesses') return { guesses: params.get('guesses') };
  if (keys === 'daily') return { daily: params.get('daily') };
  return { error: ['badLink', TEXTS[language].shorten(readable(hash.replace(/^#/, '')))] };
}

// A link's text as a person reads it; as it stands when a % escape in it is broken ("%E0%A4%A").
function readable(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

// Why a seed's puzzle could not be made, as the page's message.
const seedError = (result) => {
  const message = { seed: 'badSeed', size: 'badSize', 'no-grade': 'noGrade' }[result.error] ?? 'badGrade';
  return { error: [message, { ...result, names: GRADES.map((grade) => grade.difficulty) }] };
};

// The puzzle of a source, or the page's message for a malformed one, made by the worker.
async function loadPuzzle(source) {
  if (source.daily !== undefined) return loadDaily(call, work, source.daily);
  if (source.seed !== undefined) {
    const size = [source.digits ?? '', source.people ?? ''];
    const result = source.difficulty !== undefined
      ? await work('web_graded_puzzle', source.seed, source.difficulty, ...size)
      : await work('web_seed_puzzle', source.seed, ...size);
    if (!result.ok) return seedError(result);
    const grade = source.difficulty !== undefined ? { difficulty: result.difficulty } : {};
    return { ...result, source: { seed: result.seed, ...grade, ...sizeOf(result.guesses) } };
  }
  const result = await work('web_guesses_puzzle', source.guesses);
  return result.ok ? { ...result, source: { guesses: result.guesses } } : { error: ['badGuesses', result] };
}

function freshGame(loaded) {
  return { link: linkOf(loaded.source), tries: 0, hints: 0, actions: [], typed: [], marks: emptyMarks(loaded.guesses), notes: emptyNotes(sizeOf(loaded.guesses).digits), finished: false, started: Date.now() };
}

function save() {
  games.put(game);
}

// The game of a puzzle: its saved one replayed by the core, or a fresh one; a saved game that
// cannot be replayed is set aside, and the player told.
function gameOf(loaded) {
  const link = linkOf(loaded.source);
  const saved = games.find(link);
  if (!saved || loaded.outcome !== 'unique') return freshGame(loaded);
  let replayed = null;
  try {
    replayed = replay(call, loaded.guesses.join(','), saved, language);
  } catch {
    replayed = null;
  }
  if (replayed) {
    // Notes the core cannot read start afresh; the game itself is kept.
    const notes = typeof saved.notes === 'string' ? saved.notes : '';
    replayed.notes = call('web_note_conflicts', loaded.guesses.join(','), saved.marks, notes, language).ok ? notes : emptyNotes(sizeOf(loaded.guesses).digits);
    return replayed;
  }
  games.setAside(saved);
  setAsideLink = link;
  return freshGame(loaded);
}

// Shows a puzzle's game: a new entry in the browser's history when `push`, so Back returns to
// the game before; otherwise in place of the address's own.
function show(loaded, progress, push = false) {
  dismiss();
  puzzle = loaded;
  pathCache = null;
  pathWanted = null;
  matchesCache = null;
  playCache = null;
  game = progress;
  undo.reset();
  // The next new puzzle is of the size on the board, unless the player chooses another.
  if (!loaded.source.daily) chooseSize(sizeOf(loaded.guesses));
  if (location.hash !== game.link) history[push ? 'pushState' : 'replaceState'](null, '', game.link);
  save();
  renderPlay();
  // In a task of its own, so a big board's drawing and this never add up to one long task.
  setTimeout(renderComingBack, 0);
}

// Each load of a puzzle takes the place of any before it still being made: the worker's work
// on that one is stopped, and its puzzle never shown.
let loads = 0;
function startLoad() {
  if (document.body.dataset.busy === 'true') worker.cancel();
  loads += 1;
  return loads;
}

// A new puzzle of the size and grade chosen. Stopped by the player before the first puzzle is
// on the board, the page shows a puzzle of the usual size, which is made at once.
async function newPuzzle(message, push = false, load = startLoad()) {
  const size = { digits: $('digits').value, people: $('people').value };
  const difficulty = $('grade').value || undefined;
  try {
    let loaded = await loadPuzzle({ seed: randomSeed(), difficulty, ...size });
    // A grade rare at the chosen size may have no puzzle in the draws allowed: say so, and
    // give a puzzle of any grade.
    let shownNotice = message ?? null;
    if (loaded.error) {
      shownNotice = loaded.error;
      loaded = await loadPuzzle({ seed: randomSeed(), ...size });
    }
    if (load !== loads) return;
    notice = shownNotice;
    setAsideLink = null;
    show(loaded, freshGame(loaded), push);
  } catch (error) {
    unlessCancelled(error);
    if (!puzzle && load === loads) {
      chooseSize({ digits: SIZES.classicDigits, people: SIZES.classicPeople });
      await newPuzzle(message, push);
    }
  }
}

// The puzzle the address asks for, with its game; the latest game when it asks for none. A
// fragment longer than any link is refused unread, and shown shortened.
async function openAddress() {
  const hash = location.hash && location.hash !== '#' ? location.hash : games.latest()?.link;
  if (!hash) return newPuzzle();
  if (game && hash === game.link) return undefined;
  if (hash.length > SIZES.longestLink) return newPuzzle(['badLink', t().shorten(hash.slice(1, SIZES.longestLink))]);
  const source = readHash(hash);
  if (source.error) return newPuzzle(source.error);
  const load = startLoad();
  let loaded;
  try {
    loaded = await loadPuzzle(source);
  } catch (error) {
    unlessCancelled(error);
    if (load !== loads) return undefined;
    // Stopped: the game on the board stays, and the address says so again.
    if (game) history.replaceState(null, '', game.link);
    else await newPuzzle();
    return undefined;
  }
  if (load !== loads) return undefined;
  // A grade the link's size did not give: a puzzle of any grade of that size.
  if (loaded.error?.[0] === 'noGrade') chooseSize(sizeOfLink(source));
  if (loaded.error) return newPuzzle(loaded.error, false, load);
  notice = null;
  setAsideLink = null;
  show(loaded, gameOf(loaded));
  return undefined;
}

// The steps from the guesses to the answer and the grade, in the page's language: asked of the
// worker once a puzzle and language, the game drawn again when they come; null until then.
let pathWanted = null;
function reasoning() {
  if (pathCache?.language === language) return pathCache;
  const guesses = puzzle.guesses.join(',');
  if (pathWanted?.guesses !== guesses || pathWanted.language !== language) {
    const asked = { guesses, language };
    pathWanted = asked;
    work('web_path', guesses, language).then((path) => {
      if (pathWanted !== asked) return;
      pathCache = { language: asked.language, ...path };
      renderPlay();
    }, unlessCancelled);
  }
  return null;
}

// The game replayed by the core from the player's actions, in the page's language.
function played() {
  if (puzzle.outcome !== 'unique') return null;
  const actions = game.actions.join(' ');
  if (!playCache || playCache.language !== language || playCache.actions !== actions) {
    playCache = { language, actions, seen: view(call, puzzle.guesses.join(','), game.actions, language) };
  }
  return playCache.seen;
}

// The log: what each action showed, as the core replays it, with the entries typed that were no
// code where they were typed.
function entries() {
  const shown = played()?.shown ?? [];
  const list = [];
  const typedAt = (index) => game.typed.filter((entry) => entry.at === index).forEach((entry) => list.push(entry));
  shown.forEach((result, index) => {
    typedAt(index);
    const kind = ['wrong', 'right', 'answer'].includes(result.kind) ? result.kind : 'hint';
    list.push({ kind, result, action: index, tries: result.tries, hints: result.hints });
  });
  typedAt(shown.length);
  return list;
}

// Board cells: those the latest hint highlights, the right places once the answer is shown.
function cellFlags() {
  const revealed = new Set();
  const lastHint = entries().findLast((entry) => entry.kind === 'hint');
  const { restsOn, changes } = hintCells(lastHint && played()?.shown[lastHint.action]);
  const reveal = (matches) => matches.forEach((places, g) => places.forEach((p) => revealed.add(`${g},${p}`)));
  for (const entry of entries()) {
    if (entry.kind === 'answer') reveal(entry.result.matches);
  }
  // Solved: the board shows where the answer sits in each guess.
  if (entries().some((entry) => entry.kind === 'right')) reveal(solvedMatches());
  return { restsOn, changes, revealed };
}

let matchesCache = null;
function solvedMatches() {
  matchesCache ??= call('web_give_up', puzzle.guesses.join(',')).matches;
  return matchesCache;
}

// A path's text drawn as its heading, a list of its steps one to a line, and its grade line.
function showPath(box, text) {
  const all = text.split('\n').filter((line) => line !== '');
  const list = document.createElement('ol');
  list.append(...all.slice(1, -1).map((line) => Object.assign(document.createElement('li'), { textContent: line })));
  box.replaceChildren(Object.assign(document.createElement('p'), { textContent: all[0] }), list,
    Object.assign(document.createElement('p'), { textContent: all.at(-1) }));
}

// The path with its heading, one line a step, then the grade, as the program writes it.
const pathText = (path) => trimStory(path.pathText);

// The program's texts about the guesses of `source` in the page's language (web_puzzle_texts).
const puzzleTexts = (source) =>
  call('web_puzzle_texts', source.guesses.join(','), source.seed ?? '', source.difficulty ?? '', language);

function conflicts() {
  if (puzzle.outcome !== 'unique') return [];
  const result = call('web_conflicts', puzzle.guesses.join(','), game.marks, language);
  return result.ok ? result.conflicts : [];
}

// What the notes grid cannot hold, alone or with the board's marks.
function noteConflicts() {
  if (puzzle.outcome !== 'unique') return [];
  const result = call('web_note_conflicts', puzzle.guesses.join(','), game.marks, game.notes, language);
  return result.ok ? result.conflicts : [];
}

// The board's rows, built once a puzzle: a render then changes its cells' marks, names and
// highlights in place, so the page lays out only what changed and the focus stays where it is.
let builtBoard = null; // { key, cells: [[cell, guess, position]] }
function buildBoard(board) {
  const key = `${puzzle.guesses.join(',')}|${puzzle.labels.join(',')}`;
  if (builtBoard?.key === key && board.contains(builtBoard.cells[0]?.[0] ?? null)) return builtBoard.cells;
  board.replaceChildren();
  // The rows' columns (style.css): set through the CSS object model, which the page's CSP allows.
  board.style.setProperty('--digits', String(sizeOf(puzzle.guesses).digits));
  // The places' numbers, which every hint names: shown, not read out, as each cell's name
  // says its place.
  const columns = document.createElement('div');
  columns.className = 'columns';
  columns.setAttribute('aria-hidden', 'true');
  columns.append(document.createElement('span'),
    ...Array.from({ length: sizeOf(puzzle.guesses).digits }, (_, p) => Object.assign(document.createElement('span'), { textContent: String(p + 1) })));
  board.append(columns);
  const cells = [];
  puzzle.guesses.forEach((guess, g) => {
    const row = document.createElement('div');
    row.className = 'row';
    row.setAttribute('role', 'row');
    const name = document.createElement('span');
    name.className = 'row-label';
    name.setAttribute('role', 'rowheader');
    name.textContent = puzzle.labels[g];
    row.append(name);
    [...guess].forEach((digit, p) => {
      const cell = document.createElement('button');
      cell.type = 'button';
      cell.className = 'cell';
      cell.textContent = digit;
      cell.dataset.guess = g;
      cell.dataset.position = p;
      const slot = document.createElement('span');
      slot.className = 'slot';
      slot.setAttribute('role', 'gridcell');
      slot.append(cell);
      row.append(slot);
      cells.push([cell, g, p]);
    });
    board.append(row);
  });
  builtBoard = { key, cells };
  return cells;
}

// An attribute set only when it changes: an unchanged board costs the page no work.
const setAttributeIf = (node, name, value) => {
  if (node.getAttribute(name) !== value) node.setAttribute(name, value);
};

function renderBoard(found) {
  const board = $('board');
  const cells = buildBoard(board);
  const { restsOn, changes, revealed } = cellFlags();
  const inConflict = new Set(found.flatMap((c) => c.cells.map(([g, p]) => `${g},${p}`)));
  const length = sizeOf(puzzle.guesses).digits;
  for (const [cell, g, p] of cells) {
    const index = g * length + p;
    const mark = game.marks[index] === '.' ? '' : game.marks[index];
    const digit = puzzle.guesses[g][p];
    const key = `${g},${p}`;
    // A cell the step settles says so, even where the step also rests on it.
    const hinted = (changes.has(key) && 'changes') || (restsOn.has(key) && 'rests') || null;
    const states = { hinted, revealed: revealed.has(key), conflict: inConflict.has(key) };
    // Once the answer is on the board, a mark that says otherwise is shown as the player's mistake.
    const mistaken = revealed.size > 0 && mark !== '' && (mark === 'r') !== states.revealed;
    setAttributeIf(cell, 'data-mark', mark);
    setAttributeIf(cell, 'aria-label', t().cell(puzzle.labels[g], p, digit, mark, states) + (mistaken ? t().mistaken : ''));
    cell.classList.toggle('mistaken', mistaken);
    cell.classList.toggle('hint-rests', restsOn.has(key));
    cell.classList.toggle('hint-changes', changes.has(key));
    cell.classList.toggle('revealed', states.revealed);
    cell.classList.toggle('conflict', states.conflict);
    cell.disabled = puzzle.outcome !== 'unique';
  }
  placeTabStop(board);
  const lastHint = entries().findLast((entry) => entry.kind === 'hint');
  // A game over has no hint to explain and no cases left to count.
  const view = puzzle.outcome === 'unique' && !game.finished ? played() : null;
  renderHintAids({ board, view, shown: view && lastHint && view.shown[lastHint.action], labels: puzzle.labels, language });
}

function entryText(entry) {
  const { kind, result } = entry;
  if (kind === 'hint') return hintText(entry);
  // A code, the answer: the game's words, replayed in the page's language.
  if (kind !== 'invalid') return trimStory(result.text ?? '');
  const text = call('web_entry_text', 'invalid', result.reason, sizeOf(puzzle.guesses).digits, language);
  return text.ok ? trimStory(text.text) : '';
}

function hintText(entry) {
  const shown = played()?.shown[entry.action];
  return shown ? hintEntryText(shown, language) : '';
}

// A puzzle's name (a daily puzzle's date, or the seed as its number), grade and story, in the
// page's language.
function statementText(loaded) {
  const texts = puzzleTexts(loaded);
  const daily = loaded.source?.daily;
  const name = daily ? t().dailyName(dateName(daily, language)) : loaded.seed !== undefined && t().seedLine(loaded.seed);
  const number = name ? `${name}\n` : '';
  return number + texts.gradeLine + trimStory(texts.story);
}

// A text set only when it changes: a render that leaves a box's words as they were leaves the
// page nothing to lay out again there.
const setText = (node, text) => {
  if (node.textContent !== text) node.textContent = text;
};

// Whether a box's paragraphs are these texts, read without laying the page out (as innerText
// would, once a render, which a board of ten digits makes long).
const showsTexts = (box, texts) =>
  box.children.length === texts.length && texts.every((text, index) => box.children[index].textContent === text);

function renderPlay() {
  const statement = $('statement');
  setText($('answer-line'), t().answerLine(sizeOf(puzzle.guesses).digits));
  const story = statementText(puzzle);
  setText(statement, puzzle.outcome && puzzle.outcome !== 'unique'
    ? `${story}\n\n${t().notPlayable}\n${trimStory(puzzleTexts(puzzle).outcome)}` : story);
  statement.dataset.difficulty = puzzle.difficulty ?? '';
  const found = conflicts();
  const inNotes = noteConflicts();
  renderBoard([...found, ...inNotes]);
  renderNotes($('notes-grid'), { places: sizeOf(puzzle.guesses).digits, notes: game.notes, conflicts: inNotes, disabled: puzzle.outcome !== 'unique', language });
  const noteList = $('notes-conflicts');
  if (!showsTexts(noteList, inNotes.map((c) => c.text))) {
    noteList.replaceChildren(...inNotes.map((c) => Object.assign(document.createElement('p'), { textContent: c.text })));
  }
  $('fill-notes').disabled = !played();
  $('clear-notes').disabled = puzzle.outcome !== 'unique';
  const list = $('conflicts');
  // A live region: only a change is spoken, so it is left alone when the rules broken are the same.
  if (!showsTexts(list, found.map((c) => c.text))) {
    list.replaceChildren(...found.map((c) => Object.assign(document.createElement('p'), { textContent: c.text })));
  }
  const log = $('log');
  const logged = entries().map((entry) => [`entry ${entry.kind}`, entryText(entry)]);
  if (log.children.length !== logged.length || logged.some(([kind, text], index) => log.children[index].className !== kind || log.children[index].textContent !== text)) {
    log.replaceChildren(...logged.map(([kind, text]) => Object.assign(document.createElement('li'), { className: kind, textContent: text })));
  }
  renderCurrent();
  const playable = puzzle.outcome === 'unique' && !game.finished;
  for (const id of ['code', 'submit', 'give-up', 'key-back']) $(id).disabled = !playable;
  for (const key of document.querySelectorAll('#keypad .key')) key.disabled = !playable;
  $('hint').disabled = !playable;
  const path = $('path');
  path.hidden = !entries().some((entry) => entry.kind === 'answer');
  if (!path.hidden) {
    const shown = reasoning();
    if (shown) showPath(path, pathText(shown));
    else path.replaceChildren(Object.assign(document.createElement('p'), { textContent: t().busy }));
  }
  renderFinish();
  renderTimer();
  $('clear-marks').disabled = puzzle.outcome !== 'unique';
  $('undo').disabled = !undo.canUndo();
  $('redo').disabled = !undo.canRedo();
  const link = $('puzzle-link');
  link.href = game.link;
  setText(link, new URL(game.link, location.href).href);
  renderNotice();
}

// The latest entry beside the board, so a hint and the cells it names are on screen together;
// a long one scrolls inside its box, which Tab then reaches.
function renderCurrent() {
  const box = $('current');
  const latest = $('log').lastElementChild;
  box.hidden = !latest;
  box.className = `current ${latest?.classList[1] ?? ''}`;
  setText(box, latest?.textContent ?? '');
  // Measured at the next frame, with the layout the frame does anyway, not one more now.
  requestAnimationFrame(() => {
    box.scrollTop = 0;
    if (box.scrollHeight > box.clientHeight) box.tabIndex = 0;
    else box.removeAttribute('tabindex');
  });
}

// The end of a solved game: tries, hints, the time it took and the grade, with the next puzzle
// a tap away.
function renderFinish() {
  const right = entries().find((entry) => entry.kind === 'right');
  const box = $('finish');
  box.hidden = !right;
  if (!right) return;
  $('finish-text').textContent = t().finished({ tries: right.tries, hints: right.hints, seconds: keptSeconds() });
  const grade = GRADES.find((known) => known.difficulty === puzzle.difficulty);
  $('finish-grade').hidden = !grade;
  $('finish-grade').textContent = grade ? t().finishGrade(t().gradeOption(grade)) : '';
  // A daily puzzle's result to share, without a digit, and the time to the next one.
  const daily = puzzle.source.daily;
  $('finish-daily').hidden = !daily;
  if (daily) {
    $('share-text').textContent = dailyResult();
    $('finish-countdown').textContent = t().nextDaily(secondsToNext());
  }
}

const dailyResult = () => t().shareText(puzzle.source.daily, resultGrid(game.actions, played()?.state === 'solved'), played()?.state === 'solved');

// The seconds a finished game took, when it kept them.
const keptSeconds = () => (Number.isFinite(game.seconds) && game.seconds >= 0 ? game.seconds : undefined);

// The time since the game began, as "12:05" or "1:02:05"; the time it took once it is over.
function timerText() {
  const seconds = game.finished ? keptSeconds() : Number.isFinite(game.started) ? Math.max(0, Math.floor((Date.now() - game.started) / 1000)) : undefined;
  if (seconds === undefined) return '';
  const two = (number) => String(number).padStart(2, '0');
  const [hours, minutes] = [Math.floor(seconds / 3600), Math.floor(seconds / 60) % 60];
  return hours > 0 ? `${hours}:${two(minutes)}:${two(seconds % 60)}` : `${minutes}:${two(seconds % 60)}`;
}

// The timer, shown unless the player hid it (remembered in this browser); pressed again, it
// shows again.
const timerShown = () => store.get(STORE.timer) !== 'hidden';
function renderTimer() {
  const button = $('timer');
  button.setAttribute('aria-pressed', String(timerShown()));
  setText($('timer-value'), timerShown() && game ? timerText() : '');
}

// What the tools say of coming back: the daily line, the statistics and the past games. Drawn
// when a game is shown or finished, the language changes or another tab writes, not on every
// mark.
let shownDay = null;
function renderComingBack() {
  shownDay = today();
  renderDaily(stats, t(), puzzle, language);
  renderStats();
  renderPast();
}

// The statistics: games played (finished, or with something done in them) and solved, the
// daily streak and its best, and each grade's games finished and solved.
function renderStats() {
  const counts = stats.counts();
  const played = new Set([...counts.links, ...games.list().filter((kept) => kept.actions.length > 0).map((kept) => kept.link)]).size;
  const lines = [t().statsPlayed({ played, solved: counts.solved }), t().statsStreak(stats.streaks(today()))];
  for (const grade of GRADES) {
    const counted = counts.byGrade.get(grade.difficulty);
    if (counted) lines.push(t().statsGrade(t().gradeOption(grade), counted));
  }
  $('stats-lines').replaceChildren(...lines.map((line) => Object.assign(document.createElement('li'), { textContent: line })));
}

// The games played, the latest first, each a link that reopens it: its name (a daily
// puzzle's date, a puzzle's number and grade), how it stands and the day it was last played.
// A puzzle only looked at is left out, unless it is on the board.
function renderPast() {
  const touched = (saved) => saved.actions.length > 0 || /[rw]/.test(saved.marks) || /[^.]/.test(saved.notes ?? '');
  const kept = games.list().filter((saved) => saved.link === game?.link || touched(saved));
  $('past-title').textContent = t().pastTitle(kept.length);
  $('past-games').replaceChildren(...kept.map((saved) => {
    const source = readHash(saved.link);
    const grade = GRADES.find((known) => known.difficulty === source.difficulty);
    const name = source.daily ? t().dailyName(dateName(source.daily, language))
      : source.seed !== undefined ? t().pastSeed(source.seed, grade && t().gradeOption(grade)) : t().pastCustom;
    const state = t().pastState[stats.outcomeOf(saved.link) ?? 'playing'];
    const link = Object.assign(document.createElement('a'), { href: saved.link, textContent: t().pastLine(name, state, dateName(today(new Date(saved.played)), language)) });
    const item = document.createElement('li');
    item.append(link);
    if (saved.link === game?.link) {
      link.setAttribute('aria-current', 'page');
      item.append(t().pastCurrent);
    }
    return item;
  }));
}

function renderNotice() {
  const box = $('notice');
  const texts = [
    notice && t()[notice[0]](notice[1]),
    setAsideLink && t().setAside(setAsideLink),
    games.setAsideAtOpen > 0 && t().unreadable,
    store.blocked && t().storageBlocked,
    store.full && t().storageFull,
  ].filter(Boolean);
  box.hidden = texts.length === 0;
  box.textContent = texts.join('\n');
}

// Draws the game after a change, and speaks only its newest entry: the log is no live region.
function showChange() {
  renderPlay();
  $('current').scrollIntoView({ block: 'nearest' });
  $('announcer').textContent = $('log').lastElementChild?.textContent ?? '';
}

function submitCode(event) {
  event.preventDefault();
  const field = $('code');
  // The entry read as play reads a line; a code is then an action of the game.
  const result = call('web_judge', typed(field.value), sizeOf(puzzle.guesses).digits);
  if (!result.ok) return;
  field.value = '';
  if (result.kind === 'quit') {
    // The console's quit word gives up only once asked, like the button.
    giveUp();
    return;
  }
  if (result.kind === 'invalid') {
    game.typed.push({ kind: 'invalid', result, at: game.actions.length });
    showChange();
  } else {
    // The time so far, which the finish shows if this code is the right one.
    if (Number.isFinite(game.started)) {
      game.seconds = Math.max(0, Math.round((Date.now() - game.started) / 1000));
    }
    act(`c${result.code}`);
  }
  if (game.finished && !$('finish').hidden) $('finish').focus();
  else if (!field.disabled) field.focus();
}

// One action of the game, kept once the core has played it.
function act(action) {
  const seen = applyAction(call, puzzle.guesses.join(','), game, action, language);
  if (!seen) return;
  if (seen.state === 'solved' && puzzle.source.daily) recordSolved(stats, puzzle.source.daily);
  if (seen.state !== 'playing') stats.finished(game.link, seen.state === 'solved' ? 'solved' : 'gave-up', puzzle.difficulty);
  save();
  showChange();
  // The first action puts the game among those played; the last one counts it finished.
  if (game.actions.length === 1 || seen.state !== 'playing') renderComingBack();
}

// A hint in rungs, from the marks on the board: where to look, then the whole step.
const hint = () => act(`h${game.marks}`);

// A game with something done in it, and not over: leaving it or giving it up asks first.
const inProgress = () => !game.finished && (game.actions.length > 0 || /[rw]/.test(game.marks));

async function giveUp() {
  const shown = game;
  if (!(await ask($('give-up').closest('.actions'), { question: t().askGiveUp, yes: t().yes, no: t().no }))) return;
  if (game === shown) act('q');
}

async function askNewPuzzle() {
  const shown = game;
  if (inProgress() && !(await ask($('new-puzzle').closest('.actions'), { question: t().askNewPuzzle, yes: t().yes, no: t().no }))) return;
  if (game === shown) await newPuzzle(undefined, true);
}

// The marks and the notes as one state of the undo history: "marks|notes".
const markState = () => `${game.marks}|${game.notes}`;

// The marks or notes changed by the player, those before kept for undo.
function setMarks(marks, notes = game.notes) {
  if (marks === game.marks && notes === game.notes) return;
  undo.record(markState());
  game.marks = marks;
  game.notes = notes;
  save();
  renderPlay();
}

function undoMarks(redo = false) {
  const state = redo ? undo.redo(markState()) : undo.undo(markState());
  if (state === undefined) return;
  [game.marks, game.notes] = state.split('|');
  save();
  renderPlay();
}

function cycleMark(cell, wanted) {
  const index = Number(cell.dataset.guess) * sizeOf(puzzle.guesses).digits + Number(cell.dataset.position);
  const next = { '.': 'r', r: 'w', w: '.' };
  const mark = wanted ?? next[game.marks[index]];
  setMarks(game.marks.slice(0, index) + mark + game.marks.slice(index + 1));
  focusCell($('board'), Number(cell.dataset.guess), Number(cell.dataset.position));
}

function boardKeys(event) {
  const cell = event.target.closest('.cell');
  if (!cell) return;
  const marks = { r: 'r', w: 'w', Delete: '.', Backspace: '.' };
  if (marks[event.key]) {
    event.preventDefault();
    cycleMark(cell, marks[event.key]);
    return;
  }
  moveByKey($('board'), event, puzzle.guesses.length, sizeOf(puzzle.guesses).digits);
}

// The solved guesses as rows of a board: each guess's right places marked when one code fits,
// with the core's words for them under the row; the guesses that leave no code marked.
function renderSolveBoard(result) {
  const board = $('solve-board');
  board.style.setProperty('--digits', String(result.guesses[0]?.length ?? SIZES.classicDigits));
  board.replaceChildren(...result.guesses.map((guess, g) => {
    const row = document.createElement('div');
    row.className = 'row';
    row.setAttribute('role', 'row');
    row.classList.toggle('conflict-row', result.conflict?.includes(g) ?? false);
    const name = Object.assign(document.createElement('span'), { className: 'row-label', textContent: result.labels[g] });
    name.setAttribute('role', 'rowheader');
    row.append(name, ...[...guess].map((digit, p) => {
      const cell = Object.assign(document.createElement('span'), { className: 'cell', textContent: digit });
      cell.setAttribute('role', 'cell');
      cell.classList.toggle('revealed', result.matches?.[g]?.includes(p) ?? false);
      return cell;
    }));
    if (result.places) {
      const places = Object.assign(document.createElement('span'), { className: 'row-places', textContent: result.places[g] });
      places.setAttribute('role', 'cell');
      row.append(places);
    }
    return row;
  }));
  board.hidden = false;
}

function renderSolve() {
  const output = $('solve-output');
  $('solve-board').hidden = true;
  const lineBox = $('solve-link-line');
  const steps = $('solve-steps');
  lineBox.hidden = true;
  steps.hidden = !solveResult?.steps;
  if (solveResult?.steps) showPath(steps, pathText(solveResult));
  if (!solveResult) {
    output.textContent = '';
    return;
  }
  const result = solveResult;
  if (!result.ok) {
    output.textContent = ['guess', 'lengths'].includes(result.error) ? t().guessError(result) : t().noGuesses;
    return;
  }
  renderSolveBoard(result);
  // One code: the board shows each guess's right places; otherwise what the core says of them.
  const reason = result.outcome === 'unique' ? '' : result.explanation;
  output.textContent = `${result.verdict}${reason}`;
  if (result.linkable) {
    const link = linkOf({ guesses: result.guesses });
    $('solve-link').href = link;
    $('solve-link').textContent = new URL(link, location.href).href;
    lineBox.hidden = false;
  }
}

function renderMake() {
  const output = $('make-output');
  $('make-link-line').hidden = true;
  if (!makeResult) {
    output.textContent = '';
    return;
  }
  const result = makeResult;
  if (!result.ok && result.error === 'size') {
    output.textContent = t().badMakeSize(result);
    return;
  }
  if (!result.ok) {
    output.textContent = result.text.trim();
    return;
  }
  // The made puzzle's grade first, as a seed's puzzle shows it.
  const made = puzzleTexts({ guesses: result.guesses, difficulty: result.difficulty });
  output.textContent = made.gradeLine + trimStory(made.codeStory);
  const link = linkOf({ guesses: result.guesses });
  $('make-link').href = link;
  $('make-link').textContent = new URL(link, location.href).href;
  $('make-link-line').hidden = false;
}

function renderChrome() {
  document.documentElement.lang = language;
  document.title = t().title;
  for (const node of document.querySelectorAll('[data-text]')) node.textContent = t()[node.dataset.text];
  for (const node of document.querySelectorAll('[data-label]')) node.setAttribute('aria-label', t()[node.dataset.label]);
  const switcher = $('language');
  switcher.textContent = t().languageSwitch;
  switcher.lang = english() ? 'zh-Hant' : 'en';
  switcher.setAttribute('aria-label', t().languageName);
  for (const button of document.querySelectorAll('[data-mode]')) {
    button.setAttribute('aria-pressed', String(button.dataset.mode === mode));
    $(button.dataset.mode).hidden = button.dataset.mode !== mode;
  }
}

// The grade menus: a new puzzle's and the sheet's offer the grades of the digits chosen beside
// them; a choice no longer offered becomes any grade.
function renderGrades() {
  const lists = [[$('grade'), offeredGrades(Number($('digits').value) || SIZES.classicDigits)],
    [$('sheet-grade'), offeredGrades(Number($('sheet-digits').value) || SIZES.classicDigits)]];
  for (const [select, grades] of lists) {
    const chosen = select.value;
    select.replaceChildren(...['', ...grades].map((grade) => Object.assign(document.createElement('option'), {
      value: grade ? grade.difficulty : '',
      textContent: grade ? t().gradeOption(grade) : t().anyGrade,
    })));
    select.value = grades.some((grade) => grade.difficulty === chosen) ? chosen : '';
  }
}

// Options of numbers from `first` to `last` in `select`, keeping `chosen` when it is one of them.
function fillNumbers(select, first, last, chosen) {
  const numbers = Array.from({ length: last - first + 1 }, (_, index) => first + index);
  select.replaceChildren(...numbers.map((number) => Object.assign(document.createElement('option'), {
    value: String(number),
    textContent: t().sizeOption(number),
  })));
  select.value = String(chosen);
}

// The size the next new puzzle has: the digits, then the people a code of them can have.
function chooseSize({ digits, people }) {
  fillNumbers($('digits'), SIZES.minDigits, SIZES.maxDigits, digits);
  fillNumbers($('people'), fewestPeople(digits), digits, people);
  renderGrades();
}

// The sheet's size, chosen as a new puzzle's is: its digits, then the people those can have,
// kept while they fit.
function chooseSheetSize(digits, people) {
  fillNumbers($('sheet-digits'), SIZES.minDigits, SIZES.maxDigits, digits);
  const fits = people >= fewestPeople(digits) && people <= digits;
  fillNumbers($('sheet-people'), fewestPeople(digits), digits, fits ? people : defaultPeople(digits));
  renderGrades();
}

// Make's people: those the typed code's length can have (seven digits' while it has none),
// keeping the choice while it fits.
function renderMakePeople() {
  const length = typed($('make-code').value).trim().length;
  const digits = length >= SIZES.minDigits && length <= SIZES.maxDigits ? length : SIZES.classicDigits;
  const select = $('make-people');
  const chosen = Number(select.value);
  const fits = chosen >= fewestPeople(digits) && chosen <= digits && select.dataset.digits === String(digits);
  fillNumbers(select, fewestPeople(digits), digits, fits ? chosen : defaultPeople(digits));
  select.dataset.digits = String(digits);
}

// How to play, in the page's language: shown on a first visit until closed, then from the tools.
function renderHowTo() {
  $('how-to-lines').replaceChildren(...t().howTo.map((line) => Object.assign(document.createElement('li'), { textContent: line })));
}

function showHowTo() {
  renderHowTo();
  if (!$('how-to').open) $('how-to').showModal();
}

function renderAll() {
  renderChrome();
  renderHowTo();
  renderGrades();
  renderPlay();
  renderComingBack();
  renderSolve();
  renderMake();
}

$('code-form').addEventListener('submit', submitCode);
// The keypad types into the code field without focusing it, so a phone opens no keyboard of
// its own over the board.
$('keypad').addEventListener('click', (event) => {
  const key = event.target.closest('[data-key]');
  const field = $('code');
  if (!key || field.disabled || field.value.length >= field.maxLength) return;
  field.value += key.dataset.key;
});
$('key-back').addEventListener('click', () => {
  $('code').value = [...$('code').value].slice(0, -1).join('');
});
$('hint').addEventListener('click', hint);
$('next-puzzle').addEventListener('click', () => newPuzzle(undefined, true));
$('timer').addEventListener('click', () => {
  store.set(STORE.timer, timerShown() ? 'hidden' : 'shown');
  renderTimer();
});
setInterval(() => {
  if (game && timerShown() && !game.finished) renderTimer();
  // The countdowns to the next daily puzzle; at midnight the streak line reads the new day.
  if (game && shownDay !== today()) renderComingBack();
  if (game) {
    $('daily-countdown').textContent = t().nextDaily(secondsToNext());
    if (!$('finish-daily').hidden) $('finish-countdown').textContent = t().nextDaily(secondsToNext());
  }
}, 1000);
let shareTimer;
$('share-result').addEventListener('click', async () => {
  const said = await shareText(dailyResult());
  if (!said) return;
  $('share-result-status').textContent = t()[said];
  clearTimeout(shareTimer);
  shareTimer = setTimeout(() => { $('share-result-status').textContent = ''; }, 5000);
});
$('give-up').addEventListener('click', giveUp);
$('new-puzzle').addEventListener('click', askNewPuzzle);
$('clear-marks').addEventListener('click', () => setMarks(emptyMarks(puzzle.guesses)));
$('notes-grid').addEventListener('click', (event) => {
  const note = event.target.closest('.note');
  if (!note) return;
  const index = Number(note.dataset.index);
  setMarks(game.marks, toggled(game.notes, index));
  focusNote($('notes-grid'), index);
});
$('notes-grid').addEventListener('keydown', (event) => moveInNotes($('notes-grid'), event, sizeOf(puzzle.guesses).digits));
// Offered, never done on its own: the player fills in what the hints given have settled.
$('fill-notes').addEventListener('click', () => {
  const view = played();
  if (view) setMarks(game.marks, filled(game.notes, view.digits));
});
$('clear-notes').addEventListener('click', () => setMarks(game.marks, emptyNotes(sizeOf(puzzle.guesses).digits)));
$('undo').addEventListener('click', () => undoMarks());
$('redo').addEventListener('click', () => undoMarks(true));
// Ctrl+Z undoes marks, Ctrl+Shift+Z and Ctrl+Y redo, in Play; a text field keeps its own undo.
document.addEventListener('keydown', (event) => {
  if (mode !== 'play' || !(event.ctrlKey || event.metaKey) || event.altKey) return;
  if (event.target.closest?.('input, textarea, select')) return;
  const key = event.key.toLowerCase();
  if (key !== 'z' && key !== 'y') return;
  event.preventDefault();
  // Undone on the board, the focus stays on the cell it was on.
  const cell = event.target.closest?.('#board .cell');
  const note = event.target.closest?.('#notes-grid .note');
  undoMarks(key === 'y' || event.shiftKey);
  if (cell) focusCell($('board'), Number(cell.dataset.guess), Number(cell.dataset.position));
  if (note) focusNote($('notes-grid'), Number(note.dataset.index));
});
$('daily').addEventListener('click', () => { location.hash = dailyLink(today()); });
installShare(t);
$('board').addEventListener('click', (event) => {
  const cell = event.target.closest('.cell');
  if (cell) cycleMark(cell);
});
$('board').addEventListener('focusin', (event) => {
  const cell = event.target.closest('.cell');
  if (cell) noteFocus(cell);
});
$('print-puzzle').addEventListener('click', () => window.print());
// What was played on the board (marks, hints, the answer once shown) prints only when asked,
// for this print and any other of the puzzle until unticked.
$('print-marks').addEventListener('change', () => document.body.classList.toggle('print-marks', $('print-marks').checked));
$('sheet-digits').addEventListener('change', () => {
  const digits = Number($('sheet-digits').value);
  chooseSheetSize(digits, defaultPeople(digits));
});
// The first number of a sheet, as typed; a new random one when none is, or what is typed is no
// number. The field then holds it, so the same sheet prints again.
function sheetStart() {
  const field = $('sheet-seed');
  const text = typed(field.value).trim();
  const start = /^\d{1,20}$/.test(text) && BigInt(text) <= BigInt(SIZES.largestSeed) ? BigInt(text) : BigInt(randomSeed()) % 1000000n;
  field.value = start.toString();
  return start;
}
$('print-sheet').addEventListener('click', async () => {
  const grade = $('sheet-grade').value;
  const count = Math.min(Math.max(Number($('sheet-count').value) || 1, 1), SHEET_MOST);
  const digits = $('sheet-digits').value;
  const people = $('sheet-people').value;
  const solutions = $('sheet-solutions').checked;
  const start = sheetStart();
  const largest = BigInt(SIZES.largestSeed);
  let next = start;
  // Rising numbers from the first, each the puzzle of its own number at the sheet's size (a
  // sheet of a grade keeps the numbers whose puzzle has that grade), so its number alone opens
  // it again, and the first number, the size and the grade give the same sheet again.
  const puzzles = [];
  try {
    while (puzzles.length < count) {
      const number = next.toString();
      next = next === largest ? 0n : next + 1n;
      const loaded = await work('web_seed_puzzle', number, digits, people);
      if (!loaded.ok) throw new Error(loaded.text ?? loaded.error);
      if (grade && loaded.difficulty !== grade) continue;
      const list = loaded.guesses.join(',');
      const { code } = await work('web_give_up', list);
      const steps = solutions ? pathText(await work('web_path', list, language)) : undefined;
      puzzles.push({ number, guesses: loaded.guesses, labels: loaded.labels, code, pathText: steps });
    }
  } catch (error) {
    unlessCancelled(error);
    return;
  }
  const gradeName = grade ? t().gradeOption(GRADES.find((known) => known.difficulty === grade)) : '';
  printSheet($('sheet'), { puzzles, words: t(), gradeName, again: { seed: start.toString(), grade: gradeName || t().anyGrade } });
});
$('cancel-work').addEventListener('click', () => worker.cancel());
$('how-to-open').addEventListener('click', showHowTo);
// Closed by its button or by Escape, it is not shown on its own again.
$('how-to').addEventListener('close', () => store.set(STORE.howTo, 'seen'));
setUpTheme($('theme'));
$('board').addEventListener('keydown', boardKeys);
// A solve and a made puzzle come from the worker; an answer to a question since replaced is
// not shown.
let solveAsked = 0;
async function solve(text) {
  solveAsked += 1;
  const asked = solveAsked;
  try {
    const result = await work('web_solve', text, language);
    if (asked !== solveAsked) return;
    solveResult = result;
    renderSolve();
  } catch (error) {
    unlessCancelled(error);
  }
}
$('solve-form').addEventListener('submit', (event) => {
  event.preventDefault();
  solve(typed($('solve-guesses').value));
});
// A made puzzle comes with its grade; why none was made is in the language asked, so it is asked
// again, of the same seed, when the language changes.
let makeAsked = 0;
let makeQuestion = null;
async function make(question) {
  makeAsked += 1;
  const asked = makeAsked;
  makeQuestion = question;
  try {
    const result = await work('web_make', question.code, question.seed, question.people, language);
    if (asked !== makeAsked) return;
    makeResult = result;
    renderMake();
  } catch (error) {
    unlessCancelled(error);
  }
}
$('make-form').addEventListener('submit', (event) => {
  event.preventDefault();
  make({ code: typed($('make-code').value), seed: randomSeed(), people: $('make-people').value });
});
$('language').addEventListener('click', () => {
  language = english() ? 'zh-Hant' : 'en';
  store.set(STORE.language, language);
  // The solved guesses' steps are sentences: ask for them again in the new language.
  if (solveResult?.ok) solve(solveResult.guesses.join(' '));
  if (makeResult && !makeResult.ok && makeResult.error !== 'size') make(makeQuestion);
  renderAll();
});
for (const button of document.querySelectorAll('[data-mode]')) {
  button.addEventListener('click', () => {
    mode = button.dataset.mode;
    store.set(STORE.mode, mode);
    renderChrome();
  });
}
// A link followed inside the page (a made puzzle's, a solved one's), or Back and Forward, opens
// its puzzle's game to play.
async function followAddress() {
  if (game && location.hash === game.link) return;
  mode = 'play';
  store.set(STORE.mode, mode);
  renderChrome();
  await openAddress();
}
window.addEventListener('hashchange', followAddress);
// Another tab or window played the puzzle on the board: it is shown as that one left it.
window.addEventListener('storage', (event) => {
  if (game && (isStatsKey(event.key) || event.key?.startsWith(gameKeyOf('')))) renderComingBack();
  if (!game || event.key !== gameKeyOf(game.link) || event.newValue === null) return;
  const saved = games.find(game.link);
  if (!saved || (saved.marks === game.marks && saved.actions.join(' ') === game.actions.join(' '))) return;
  dismiss();
  playCache = null;
  game = gameOf(puzzle);
  undo.reset();
  renderPlay();
});
window.addEventListener('popstate', followAddress);

$('digits').addEventListener('change', () => {
  const digits = Number($('digits').value);
  chooseSize({ digits, people: defaultPeople(digits) });
});
$('make-code').addEventListener('input', renderMakePeople);

chooseSize({ digits: SIZES.classicDigits, people: SIZES.classicPeople });
chooseSheetSize(SIZES.classicDigits, SIZES.classicPeople);
renderMakePeople();
// A desktop has room for the tools; a phone shows them when asked.
$('tools').open = matchMedia('(min-width: 1024px)').matches;
await openAddress();
$('loading').hidden = true;
renderAll();
if (store.get(STORE.howTo) !== 'seen') showHowTo();
document.body.dataset.ready = 'true';
