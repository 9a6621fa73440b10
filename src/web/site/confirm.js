// A question asked in the page before a step that ends or leaves a game: the answer is a
// click away, and nothing is done until it is given.
let asking = null;

// Resolves true for yes; another question, or the same button again, answers no to the first.
export function ask(after, texts) {
  asking?.(false);
  // Focus goes back where the question came from once it is answered.
  const asker = document.activeElement;
  let box = document.getElementById('confirm');
  if (!box) {
    box = document.createElement('div');
    box.id = 'confirm';
    box.setAttribute('role', 'alertdialog');
    box.setAttribute('aria-labelledby', 'confirm-question');
    box.innerHTML = '<p id="confirm-question"></p><button type="button" id="confirm-yes"></button> <button type="button" id="confirm-no"></button>';
  }
  after.after(box);
  box.hidden = false;
  box.querySelector('#confirm-question').textContent = texts.question;
  box.querySelector('#confirm-yes').textContent = texts.yes;
  box.querySelector('#confirm-no').textContent = texts.no;
  box.querySelector('#confirm-no').focus();
  return new Promise((resolve) => {
    const answer = (yes) => {
      asking = null;
      box.hidden = true;
      box.querySelector('#confirm-yes').onclick = null;
      box.querySelector('#confirm-no').onclick = null;
      if (box.contains(document.activeElement)) asker?.focus?.();
      resolve(yes);
    };
    asking = answer;
    box.querySelector('#confirm-yes').onclick = () => answer(true);
    box.querySelector('#confirm-no').onclick = () => answer(false);
  });
}

// Takes back a question left open, as when the game it was about is no longer shown.
export function dismiss() {
  asking?.(false);
}
