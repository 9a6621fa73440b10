// The printable sheet: several puzzles, each with a line for its answer, then the answers on a
// page of their own, for a class or a newspaper column. The page prints only the sheet while
// body.printing-sheet is set (style.css).

const element = (tag, text, className) => Object.assign(document.createElement(tag), { textContent: text, className: className ?? '' });

// Fills `sheet` with `count` puzzles (1 to 20) and prints it. `puzzle(index)` gives a puzzle's
// number, statement and code; `words` are the page's texts in its language.
export function printSheet(sheet, { count, puzzle, words, gradeName }) {
  const total = Math.min(Math.max(Number.isInteger(count) ? count : 1, 1), 20);
  const puzzles = Array.from({ length: total }, (_, index) => puzzle(index));
  const title = element('h2', words.sheetTitle(total, gradeName));
  title.id = 'sheet-title';
  const items = puzzles.map((item, index) => {
    const block = element('section', '', 'sheet-puzzle');
    block.append(element('h3', words.sheetItem(index + 1, item.number)), element('p', item.statement),
      element('p', words.answerLine(item.code.length), 'answer-line'));
    return block;
  });
  const key = element('section', '', 'sheet-key');
  const list = element('ol');
  list.append(...puzzles.map((item, index) => element('li', words.sheetKeyLine(index + 1, item.number, item.code))));
  key.append(element('h3', words.sheetKeyTitle), list);
  sheet.replaceChildren(title, ...items, key);
  document.body.classList.add('printing-sheet');
  window.addEventListener('afterprint', () => document.body.classList.remove('printing-sheet'), { once: true });
  window.print();
}
