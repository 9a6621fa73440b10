// The printable sheet: several puzzles, each its board as a grid with a line for its answer,
// four to an A4 page (two where ten rows of people need the room), then the answers on a page
// of their own, for a class or a newspaper column. The page prints only the sheet while
// body.printing-sheet is set (style.css).

const element = (tag, text, className) => Object.assign(document.createElement(tag), { textContent: text, className: className ?? '' });

export const SHEET_MOST = 20;
// The rows that still leave four boards (two by two) on a page under the sheet's heading.
const ROWS_FOR_FOUR = 8;

// A puzzle's board as a table: a row a person, a column a place, numbered as on the page.
function board({ guesses, labels }) {
  const table = element('table', '', 'sheet-board');
  const head = table.createTHead().insertRow();
  head.append(element('th', ''), ...[...guesses[0]].map((_, place) => element('th', String(place + 1))));
  const body = table.createTBody();
  guesses.forEach((guess, row) => {
    const line = body.insertRow();
    const name = element('th', labels[row]);
    name.scope = 'row';
    line.append(name, ...[...guess].map((digit) => element('td', digit)));
  });
  return table;
}

// A puzzle's worked solution for the key: the steps as `solve --steps` writes them, a line
// each (a step's cases indented under it), then the grade.
function solution(pathText) {
  const lines = pathText.split('\n').filter((line) => line !== '');
  const steps = element('ol', '', 'sheet-steps');
  steps.append(...lines.slice(1, -1).map((line) => element('li', line.trim(), /^\s/.test(line) ? 'sheet-case' : '')));
  return [steps, element('p', lines.at(-1), 'sheet-grade')];
}

// Fills `sheet` with `puzzles` (each { number, guesses, labels, code, pathText? }, pathText
// only when the key is to show the solutions) and prints it. `words` are the page's texts in
// its language; `again` what the key says to print the same sheet again.
export function printSheet(sheet, { puzzles, words, gradeName, again }) {
  const digits = puzzles[0].guesses[0].length;
  const people = puzzles[0].guesses.length;
  const perPage = people <= ROWS_FOR_FOUR ? 4 : 2;
  const title = element('h2', words.sheetTitle(puzzles.length, gradeName));
  title.id = 'sheet-title';
  const head = element('div', '', 'sheet-head');
  head.append(title, element('p', words.sheetNameLine, 'sheet-name'), element('p', words.sheetRules(digits), 'sheet-rules'));
  const pages = [];
  puzzles.forEach((item, index) => {
    if (index % perPage === 0) {
      const page = element('section', '', `sheet-page${perPage === 4 ? '' : ' sheet-page-two'}`);
      page.append(element('div', '', 'sheet-boards'));
      pages.push(page);
    }
    const block = element('section', '', 'sheet-puzzle');
    block.append(element('h3', words.sheetItem(index + 1, item.number)), board(item),
      element('p', words.answerLine(digits), 'answer-line'));
    pages.at(-1).lastChild.append(block);
  });
  pages[0].prepend(head);
  const key = element('section', '', 'sheet-key');
  const list = element('ol');
  list.append(...puzzles.map((item, index) => {
    const line = element('li', '');
    line.append(element('p', words.sheetKeyLine(index + 1, item.number, item.code), 'sheet-answer'));
    if (item.pathText) line.append(...solution(item.pathText));
    return line;
  }));
  key.append(element('h3', words.sheetKeyTitle), list, element('p', words.sheetAgain({ ...again, digits, people, count: puzzles.length }), 'sheet-again'));
  sheet.replaceChildren(...pages, key);
  sheet.classList.toggle('sheet-wide', digits >= 9);
  document.body.classList.add('printing-sheet');
  window.addEventListener('afterprint', () => document.body.classList.remove('printing-sheet'), { once: true });
  window.print();
}
