// The page: draws what the binding answers and passes on what the player does. Every rule,
// solve and puzzle comes from the compiled core (safe-puzzle.js and its .wasm).
import createSafePuzzle from './safe-puzzle.js';
import { pageTexts } from './texts.js';

const core = await createSafePuzzle();
// Every argument goes to the core as text, which checks it, numbers of a saved game included.
const call = (name, ...args) => JSON.parse(core.ccall(name, 'string', args.map(() => 'string'), args.map(String)));

const SIZES = { ...call('web_constants'), entryReasons: call('web_entry_reasons') };
const { guessCount: GUESS_COUNT, codeLength: CODE_LENGTH } = SIZES;
const TEXTS = pageTexts(SIZES);
// Games saved before hints were steps are left behind: their hint entries have no step.
const STORE = { game: 'safe-puzzle.game.2', language: 'safe-puzzle.language', mode: 'safe-puzzle.mode' };
const $ = (id) => document.getElementById(id);

let language = localStorage.getItem(STORE.language) === 'en' ? 'en' : 'zh-Hant';
let mode = ['play', 'solve', 'make'].includes(localStorage.getItem(STORE.mode)) ? localStorage.getItem(STORE.mode) : 'play';
let puzzle = null; // what the binding says of the puzzle on the board
let game = null; // the player's progress, saved on every change
let solveResult = null;
let makeResult = null;
let notice = null; // [text key, argument]
let pathCache = null; // the reasoning of the puzzle on the board, in the page's language
const GRADES = call('web_grades').grades;

const t = () => TEXTS[language];
const english = () => language === 'en';
const trimStory = (text) => text.replace(/^\n/, '').replace(/\n$/, '');

function randomSeed() {
  return crypto.getRandomValues(new BigUint64Array(1))[0].toString();
}

function linkOf(source) {
  if (source.seed === undefined) return `#guesses=${source.guesses.join(',')}`;
  return source.difficulty ? `#seed=${source.seed}&difficulty=${source.difficulty}` : `#seed=${source.seed}`;
}

// What a link asks for: a seed's puzzle, a list of guesses, or why it cannot be read.
function readHash(hash) {
  const params = new URLSearchParams(hash.replace(/^#/, ''));
  const keys = [...params.keys()].sort().join('&');
  if (keys === 'seed') return { seed: params.get('seed') };
  if (keys === 'difficulty&seed') return { seed: params.get('seed'), difficulty: params.get('difficulty') };
  if (keys === 'guesses') return { guesses: params.get('guesses') };
  return { error: ['badLink', readable(hash.replace(/^#/, ''))] };
}

// A link's text as a person reads it; as it stands when a % escape in it is broken ("%E0%A4%A").
function readable(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

// The puzzle of a source, or the page's message for a malformed one.
function loadPuzzle(source) {
  if (source.difficulty !== undefined) {
    const result = call('web_graded_puzzle', source.seed, source.difficulty);
    if (result.ok) return { ...result, source: { seed: result.seed, difficulty: result.difficulty } };
    if (result.error === 'seed') return { error: ['badSeed', result] };
    return { error: ['badGrade', { ...result, names: GRADES.map((grade) => grade.difficulty) }] };
  }
  if (source.seed !== undefined) {
    const result = call('web_seed_puzzle', source.seed);
    return result.ok ? { ...result, source: { seed: result.seed } } : { error: ['badSeed', result] };
  }
  const result = call('web_guesses_puzzle', source.guesses);
  return result.ok ? { ...result, source: { guesses: result.guesses } } : { error: ['badGuesses', result] };
}

function freshGame(loaded) {
  return { link: linkOf(loaded.source), tries: 0, hints: 0, entries: [], marks: '.'.repeat(GUESS_COUNT * CODE_LENGTH), finished: false };
}

function save() {
  localStorage.setItem(STORE.game, JSON.stringify(game));
}

function show(loaded, progress) {
  puzzle = loaded;
  pathCache = null;
  game = progress;
  if (location.hash !== game.link) history.replaceState(null, '', game.link);
  save();
  renderPlay();
}

function newPuzzle(message) {
  notice = message ?? null;
  const difficulty = $('grade').value;
  const loaded = loadPuzzle(difficulty ? { seed: randomSeed(), difficulty } : { seed: randomSeed() });
  show(loaded, freshGame(loaded));
}

// A saved game as this page writes it; anything else in the store (another version's, edited
// by hand) is left alone. The core checks the counts and marks again when it is asked.
function savedGame() {
  let saved = null;
  try {
    saved = JSON.parse(localStorage.getItem(STORE.game) ?? 'null');
  } catch {
    return null;
  }
  const count = (value) => Number.isSafeInteger(value) && value >= 0;
  const entries = (value) => Array.isArray(value) && value.every((entry) => entry && typeof entry === 'object'
    && (entry.kind === 'hint' ? count(entry.step) && Array.isArray(entry.cells) : entry.result && typeof entry.result === 'object'));
  const fits = saved && typeof saved === 'object' && typeof saved.link === 'string' && count(saved.tries) && count(saved.hints)
    && typeof saved.marks === 'string' && saved.marks.length === GUESS_COUNT * CODE_LENGTH && entries(saved.entries);
  return fits ? saved : null;
}

// The puzzle the address asks for; the saved game when it is that puzzle's.
function openAddress() {
  const saved = savedGame();
  const hash = location.hash && location.hash !== '#' ? location.hash : saved?.link;
  if (!hash) return newPuzzle();
  if (game && hash === game.link) return undefined;
  const source = readHash(hash);
  if (source.error) return newPuzzle(source.error);
  const loaded = loadPuzzle(source);
  if (loaded.error) return newPuzzle(loaded.error);
  notice = null;
  const link = linkOf(loaded.source);
  show(loaded, saved && saved.link === link ? saved : freshGame(loaded));
  return undefined;
}

// The steps from the guesses to the answer and the grade, in the page's language; asked of the
// core once a puzzle and language.
function reasoning() {
  if (!pathCache || pathCache.language !== language) {
    pathCache = { language, ...call('web_path', puzzle.guesses.join(','), language) };
  }
  return pathCache;
}

// Board cells: the cells the latest hint speaks of, the right places once the answer is shown.
function cellFlags() {
  const hinted = new Set();
  const revealed = new Set();
  const lastHint = game.entries.findLast((entry) => entry.kind === 'hint');
  if (lastHint) lastHint.cells.forEach(([g, p]) => hinted.add(`${g},${p}`));
  for (const entry of game.entries) {
    if (entry.kind === 'answer') entry.result.matches.forEach((places, g) => places.forEach((p) => revealed.add(`${g},${p}`)));
  }
  return { hinted, revealed };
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

function renderBoard(found) {
  const board = $('board');
  board.replaceChildren();
  const { hinted, revealed } = cellFlags();
  const inConflict = new Set(found.flatMap((c) => c.cells.map(([g, p]) => `${g},${p}`)));
  puzzle.guesses.forEach((guess, g) => {
    const row = document.createElement('div');
    row.className = 'row';
    const name = document.createElement('span');
    name.className = 'row-label';
    name.textContent = puzzle.labels[g];
    row.append(name);
    [...guess].forEach((digit, p) => {
      const index = g * CODE_LENGTH + p;
      const mark = game.marks[index] === '.' ? '' : game.marks[index];
      const cell = document.createElement('button');
      cell.type = 'button';
      cell.className = 'cell';
      cell.textContent = digit;
      cell.dataset.guess = g;
      cell.dataset.position = p;
      cell.dataset.mark = mark;
      cell.setAttribute('aria-label', t().cell(puzzle.labels[g], p, digit, mark));
      const key = `${g},${p}`;
      cell.classList.toggle('hinted', hinted.has(key));
      cell.classList.toggle('revealed', revealed.has(key));
      cell.classList.toggle('conflict', inConflict.has(key));
      cell.disabled = puzzle.outcome !== 'unique';
      row.append(cell);
    });
    board.append(row);
  });
}

function entryText(entry) {
  const { kind, result } = entry;
  if (kind === 'hint') return hintText(entry);
  if (!english()) return trimStory(result.text);
  const asked = ['wrong', 'invalid', 'right'].includes(kind) ? kind : 'answer';
  const value = kind === 'invalid' ? result.reason : result.code ?? '';
  const text = call('web_entry_text', puzzle.guesses.join(','), asked, value, entry.tries ?? 0, entry.hints ?? 0, language);
  return text.ok ? trimStory(text.text) : '';
}

function hintText(entry) {
  const steps = reasoning().steps;
  const step = steps?.[entry.step];
  if (!step) return '';
  return trimStory(step.hint);
}

function renderPlay() {
  const statement = $('statement');
  const texts = puzzleTexts(puzzle);
  statement.textContent = texts.seedLine + texts.gradeLine + trimStory(texts.story);
  $('statement').dataset.difficulty = puzzle.difficulty ?? '';
  if (puzzle.outcome && puzzle.outcome !== 'unique') {
    statement.textContent += `\n\n${t().notPlayable}\n${trimStory(texts.outcome)}`;
  }
  const found = conflicts();
  renderBoard(found);
  const list = $('conflicts');
  list.replaceChildren(...found.map((c) => Object.assign(document.createElement('p'), { textContent: c.text })));
  $('log').replaceChildren(...game.entries.map((entry) => {
    const item = document.createElement('li');
    item.className = `entry ${entry.kind}`;
    item.textContent = entryText(entry);
    return item;
  }));
  const playable = puzzle.outcome === 'unique' && !game.finished;
  for (const id of ['code', 'submit', 'give-up']) $(id).disabled = !playable;
  $('hint').disabled = !playable;
  const path = $('path');
  path.hidden = !game.entries.some((entry) => entry.kind === 'answer');
  if (!path.hidden) path.textContent = pathText(reasoning());
  $('clear-marks').disabled = puzzle.outcome !== 'unique';
  const link = $('puzzle-link');
  link.href = game.link;
  link.textContent = new URL(game.link, location.href).href;
  renderNotice();
}

function renderNotice() {
  const box = $('notice');
  box.hidden = !notice;
  if (notice) box.textContent = t()[notice[0]](notice[1]);
}

function addEntry(entry) {
  game.entries.push(entry);
  save();
  renderPlay();
  $('log').lastElementChild?.scrollIntoView({ block: 'nearest' });
}

function submitCode(event) {
  event.preventDefault();
  const field = $('code');
  const result = call('web_judge', puzzle.guesses.join(','), field.value, game.tries, game.hints);
  if (!result.ok) return;
  if (result.kind === 'quit') {
    giveUp();
  } else if (result.kind === 'invalid') {
    addEntry({ kind: 'invalid', result });
  } else {
    game.tries += 1;
    if (result.kind === 'right') game.finished = true;
    addEntry({ kind: result.kind, result, tries: game.tries, hints: game.hints });
  }
  field.value = '';
  if (!field.disabled) field.focus();
}

// The next step of the reasoning, with the cells it speaks of; past the last one, the answer.
function hint() {
  const result = call('web_step', puzzle.guesses.join(','), game.hints, language);
  if (!result.ok) return;
  game.hints += 1;
  if (result.done) {
    game.finished = true;
    addEntry({ kind: 'answer', result });
  } else {
    addEntry({ kind: 'hint', step: result.index, cells: result.step.cells });
  }
}

function giveUp() {
  const result = call('web_give_up', puzzle.guesses.join(','));
  if (!result.ok) return;
  game.finished = true;
  addEntry({ kind: 'answer', result });
}

function cycleMark(cell, wanted) {
  const index = Number(cell.dataset.guess) * CODE_LENGTH + Number(cell.dataset.position);
  const next = { '.': 'r', r: 'w', w: '.' };
  const mark = wanted ?? next[game.marks[index]];
  game.marks = game.marks.slice(0, index) + mark + game.marks.slice(index + 1);
  save();
  renderPlay();
  document.querySelector(`.cell[data-guess="${cell.dataset.guess}"][data-position="${cell.dataset.position}"]`)?.focus();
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
  const moves = { ArrowLeft: [0, -1], ArrowRight: [0, 1], ArrowUp: [-1, 0], ArrowDown: [1, 0] };
  const move = moves[event.key];
  if (!move) return;
  event.preventDefault();
  const g = (Number(cell.dataset.guess) + move[0] + GUESS_COUNT) % GUESS_COUNT;
  const p = (Number(cell.dataset.position) + move[1] + CODE_LENGTH) % CODE_LENGTH;
  document.querySelector(`.cell[data-guess="${g}"][data-position="${p}"]`)?.focus();
}

function renderSolve() {
  const output = $('solve-output');
  const lineBox = $('solve-link-line');
  const steps = $('solve-steps');
  lineBox.hidden = true;
  steps.hidden = !solveResult?.steps;
  if (solveResult?.steps) steps.textContent = pathText(solveResult);
  if (!solveResult) {
    output.textContent = '';
    return;
  }
  const result = solveResult;
  if (!result.ok) {
    output.textContent = result.error === 'guess' ? t().guessError(result) : t().noGuesses;
    return;
  }
  output.textContent = english() ? trimStory(puzzleTexts(result).outcome) : `${result.text}${result.explanation}`;
  if (result.outcome === 'unique' && result.guesses.length === GUESS_COUNT) {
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
  if (!result.ok) {
    const kind = result.reason ? 'invalid' : 'no-puzzle';
    output.textContent = english() ? trimStory(call('web_entry_text', '', kind, result.reason ?? '', 0, 0, language).text) : result.text.trim();
    return;
  }
  output.textContent = english() ? trimStory(puzzleTexts({ guesses: result.guesses }).codeStory) : trimStory(result.story);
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

function renderGrades() {
  const select = $('grade');
  const chosen = select.value;
  select.replaceChildren(...['', ...GRADES].map((grade) => Object.assign(document.createElement('option'), {
    value: grade ? grade.difficulty : '',
    textContent: grade ? t().gradeOption(grade) : t().anyGrade,
  })));
  select.value = chosen;
}

function renderAll() {
  renderChrome();
  renderGrades();
  renderPlay();
  renderSolve();
  renderMake();
}

$('code-form').addEventListener('submit', submitCode);
$('hint').addEventListener('click', hint);
$('give-up').addEventListener('click', giveUp);
$('new-puzzle').addEventListener('click', () => newPuzzle());
$('clear-marks').addEventListener('click', () => {
  game.marks = '.'.repeat(GUESS_COUNT * CODE_LENGTH);
  save();
  renderPlay();
});
$('board').addEventListener('click', (event) => {
  const cell = event.target.closest('.cell');
  if (cell) cycleMark(cell);
});
$('board').addEventListener('keydown', boardKeys);
$('solve-form').addEventListener('submit', (event) => {
  event.preventDefault();
  solveResult = call('web_solve', $('solve-guesses').value, language);
  renderSolve();
});
$('make-form').addEventListener('submit', (event) => {
  event.preventDefault();
  makeResult = call('web_make', $('make-code').value, randomSeed());
  renderMake();
});
$('language').addEventListener('click', () => {
  language = english() ? 'zh-Hant' : 'en';
  localStorage.setItem(STORE.language, language);
  // The solved guesses' steps are sentences: ask for them again in the new language.
  if (solveResult?.steps) solveResult = call('web_solve', solveResult.guesses.join(' '), language);
  renderAll();
});
for (const button of document.querySelectorAll('[data-mode]')) {
  button.addEventListener('click', () => {
    mode = button.dataset.mode;
    localStorage.setItem(STORE.mode, mode);
    renderChrome();
  });
}
// A link followed inside the page (a made puzzle's, a solved one's) opens its puzzle to play.
window.addEventListener('hashchange', () => {
  mode = 'play';
  localStorage.setItem(STORE.mode, mode);
  openAddress();
  renderChrome();
});

renderGrades();
openAddress();
$('loading').hidden = true;
renderAll();
document.body.dataset.ready = 'true';
