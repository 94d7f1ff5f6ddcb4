<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>Exercise</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>List five answers to each exercise. </source>
        <translation>Schreib fünf Antworten zu jeder Übung. </translation>
    </message>
    <message>
        <source>Force yourself to complete each exercise before moving on. </source>
        <translation>Schließ jede Übung ab, bevor du weitermachst. </translation>
    </message>
    <message>
        <source>Idea 1</source>
        <translation>Idee 1</translation>
    </message>
    <message>
        <source>Idea 2</source>
        <translation>Idee 2</translation>
    </message>
    <message>
        <source>Idea 3</source>
        <translation>Idee 3</translation>
    </message>
    <message>
        <source>Idea 4</source>
        <translation>Idee 4</translation>
    </message>
    <message>
        <source>Idea 5</source>
        <translation>Idee 5</translation>
    </message>
    <message>
        <source>Cartoons</source>
        <translation>Cartoons</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Landschaften</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Confusion</source>
        <translation>Wirrwarr</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Leute</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Kaleidoscopes</source>
        <translation>Kaleidoskope</translation>
    </message>
    <message>
        <source>Problem Identification Only</source>
        <translation>Nur Problem erkennen</translation>
    </message>
    <message>
        <source>Solution Generation Only</source>
        <translation>Nur Lösungen finden</translation>
    </message>
    <message>
        <source>Set Timer</source>
        <translation>Timer stellen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Increasing Creative Output</source>
        <translation>Mehr Kreativität</translation>
    </message>
    <message>
        <source>Creative Writing</source>
        <translation>Kreatives Schreiben</translation>
    </message>
    <message>
        <source>Cancel Timer</source>
        <translation>Timer aus</translation>
    </message>
    <message>
        <source>Choose a file to store ideas</source>
        <translation>Datei für Ideen wählen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Ideas file</source>
        <translation>Ideendatei</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lies mich</translation>
    </message>
    <message>
        <source>Brightmill 300+. Includes more than 300 creativity exercises.</source>
        <translation>Brightmill 300+. Mit über 300 Kreativitätsübungen.</translation>
    </message>
    <message>
        <source>Check latest version at %1</source>
        <translation>Neueste Version unter %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Brightmill closed while it was adding your answers to exercise %1 to your ideas file. They reached it whole, so they are not offered again.</source>
        <translation>Brightmill wurde beendet, während es deine Antworten zu Übung %1 in deine Ideendatei schrieb. Sie sind vollständig angekommen und werden deshalb nicht noch einmal angeboten.</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Brightmill closed before your answers to exercise %1 reached your ideas file. They are back in their boxes.</source>
        <translation>Brightmill wurde beendet, bevor deine Antworten zu Übung %1 in deiner Ideendatei ankamen. Sie stehen wieder in ihren Feldern.</translation>
    </message>
    <message>
        <source>The ideas file&apos;s path could not be kept for the next start.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Der Pfad der Ideendatei ließ sich für den nächsten Start nicht speichern.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Please choose a file where you would like to store ideas.</source>
        <translation>Bitte wähl eine Datei, in der du deine Ideen speichern möchtest.</translation>
    </message>
    <message>
        <source>The ideas file cannot be used.</source>
        <translation>Die Ideendatei ist nicht nutzbar.</translation>
    </message>
    <message>
        <source>The ideas file could not be created.</source>
        <translation>Die Ideendatei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>You must complete all boxes before you can move on.</source>
        <translation>Du musst alle Felder ausfüllen, bevor es weitergeht.</translation>
    </message>
    <message>
        <source>Recorded. </source>
        <translation>Festgehalten. </translation>
    </message>
    <message>
        <source>The %1 window is open.</source>
        <translation>Das Fenster „%1“ ist offen.</translation>
    </message>
    <message>
        <source>This exercise could not be added to the ideas file whole.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Your answers are still in the boxes. Look at the end of the file before you press the button again.</source>
        <translation>Diese Übung konnte nicht vollständig in die Ideendatei geschrieben werden.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Deine Antworten stehen noch in den Feldern. Sieh dir das Ende der Datei an, bevor du den Knopf noch einmal drückst.</translation>
    </message>
    <message>
        <source>This exercise could not be added to the ideas file, so it has not been recorded.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Your answers are still in the boxes. Choose another file, or make room for this one, and press the button again.</source>
        <translation>Diese Übung konnte nicht in die Ideendatei geschrieben werden und ist daher nicht festgehalten.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Deine Antworten stehen noch in den Feldern. Wähl eine andere Datei oder schaff Platz für diese, und drück dann den Knopf noch einmal.</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <extracomment>The file dialog finds the pattern in the brackets: keep &quot;(*.txt)&quot; as it is.</extracomment>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Nothing to open</source>
        <translation>Nichts zu öffnen</translation>
    </message>
    <message>
        <source>The ideas file could not be opened.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Die Ideendatei konnte nicht geöffnet werden.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>There is no ideas file at %1 yet. It is made at the first press.</source>
        <translation>Unter %1 gibt es noch keine Ideendatei. Sie entsteht beim ersten Knopfdruck.</translation>
    </message>
    <message>
        <source>No program could be found to open the ideas file.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Es gibt kein Programm, das die Ideendatei öffnen kann.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>How many minutes would you like to set the timer for?</source>
        <translation>Auf wie viele Minuten möchtest du den Timer stellen?</translation>
    </message>
    <message>
        <source>The timer&apos;s length could not be stored in the settings. The timer runs all the same.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Die Dauer des Timers konnte nicht in den Einstellungen gespeichert werden. Der Timer läuft trotzdem.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Timer disabled</source>
        <translation>Timer gestoppt</translation>
    </message>
    <message>
        <source>Time up!</source>
        <translation>Zeit ist um!</translation>
    </message>
</context>
<context>
    <name>Form15</name>
    <message>
        <source>Name 1</source>
        <translation>Name 1</translation>
    </message>
    <message>
        <source>Name 2</source>
        <translation>Name 2</translation>
    </message>
    <message>
        <source>Name 3</source>
        <translation>Name 3</translation>
    </message>
    <message>
        <source>Name 4</source>
        <translation>Name 4</translation>
    </message>
    <message>
        <source>Name 5</source>
        <translation>Name 5</translation>
    </message>
    <message>
        <source>Answer 1</source>
        <translation>Antwort 1</translation>
    </message>
    <message>
        <source>Answer 2</source>
        <translation>Antwort 2</translation>
    </message>
    <message>
        <source>Answer 3</source>
        <translation>Antwort 3</translation>
    </message>
    <message>
        <source>Answer 4</source>
        <translation>Antwort 4</translation>
    </message>
    <message>
        <source>Answer 5</source>
        <translation>Antwort 5</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Menschen</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Page %1 :</source>
        <translation>Seite %1:</translation>
    </message>
    <message>
        <source>Creative Writing</source>
        <translation>Kreatives Schreiben</translation>
    </message>
    <message>
        <source>Brightmill closed while it was adding your answers to step %1 of the workshop to your ideas file. They reached it whole, so they are not offered again.</source>
        <translation>Brightmill wurde beendet, während es deine Antworten zu Schritt %1 des Workshops in die Ideendatei schrieb. Sie sind vollständig angekommen und werden nicht erneut angeboten.</translation>
    </message>
    <message>
        <source>Brightmill closed before your answers to step %1 of the workshop reached your ideas file. They are back in their boxes.</source>
        <translation>Brightmill wurde beendet, bevor deine Antworten zu Schritt %1 des Workshops in deiner Ideendatei ankamen. Sie stehen wieder in ihren Feldern.</translation>
    </message>
    <message>
        <source>Brightmill closed while the workshop was at step %1. It is back at that step.</source>
        <translation>Brightmill wurde beendet, während du bei Schritt %1 des Workshops warst. Der Workshop ist wieder bei diesem Schritt.</translation>
    </message>
    <message>
        <source>That is the end of the workshop. Everything you wrote is in your ideas file.</source>
        <translation>Damit ist der Workshop zu Ende. Alles, was du geschrieben hast, steht in deiner Ideendatei.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>This step could not be added to the ideas file whole.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Everything you wrote is still here. Look at the end of the file before you press the button again.</source>
        <translation>Dieser Schritt ließ sich nicht vollständig in die Ideendatei schreiben.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Alles, was du geschrieben hast, ist noch hier. Sieh dir das Ende der Datei an, bevor du den Knopf noch einmal drückst.</translation>
    </message>
    <message>
        <source>This step could not be added to the ideas file, so it has not been recorded.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Everything you wrote is still here. Choose another file in the main window, or make room for this one, and press the button again.</source>
        <translation>Dieser Schritt ließ sich nicht in die Ideendatei schreiben und ist daher nicht festgehalten.<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Alles, was du geschrieben hast, ist noch hier. Wähl im Hauptfenster eine andere Datei oder schaff Platz für diese, und drück den Knopf noch einmal.</translation>
    </message>
    <message>
        <source>Please choose a file where you would like to store ideas (use the text box on the main screen).</source>
        <translation>Bitte wähl eine Datei, in der du deine Ideen speichern möchtest (über das Textfeld im Hauptfenster).</translation>
    </message>
    <message>
        <source>Recorded. </source>
        <translation>Festgehalten. </translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Spend a few minutes reading this.</source>
        <translation>Nimm dir ein paar Minuten zum Lesen.</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lies mich</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>Think of a basic statement of your problem, but keep it in your head rather than writing it down. Then look at the problem in FIVE DIFFERENT WAYS and write each view as a sentence beginning &apos;HOW TO ...&apos;, one in each box.</source>
        <translation>Formuliere dein Problem in einem einfachen Satz, aber nur im Kopf, ohne es aufzuschreiben. Betrachte es dann auf FÜNF VERSCHIEDENE ARTEN und schreib jede Sicht als Satz, der mit „WIE KANN ICH …“ beginnt, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Open a printed or online dictionary at random and pick out five DICTIONARY WORDS that in some way reflect your problem. Write each word followed by a sentence that relates it to the problem. Write one in each box.</source>
        <translation>Öffne ein gedrucktes oder Online-Wörterbuch an beliebiger Stelle und such dir fünf WÖRTER AUS DEM WÖRTERBUCH, die dein Problem irgendwie spiegeln. Schreib jedes Wort mit einem Satz auf, der es mit dem Problem verbindet. Eins in jedes Feld.</translation>
    </message>
    <message>
        <source>Think of five TANGIBLE OBJECTS that have nothing to do with your problem and that you cannot see from where you are sitting. For each one write a sentence that LINKS THE OBJECT TO YOUR PROBLEM. Write five answers.</source>
        <translation>Denk an fünf GREIFBARE GEGENSTÄNDE, die nichts mit deinem Problem zu tun haben und die du von deinem Platz aus nicht sehen kannst. Schreib zu jedem einen Satz, der DEN GEGENSTAND MIT DEINEM PROBLEM VERBINDET. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>TELEPHONE TWO FRIENDS and ask each of them what they think your problem really is. Write down the five best answers you get, each as a sentence beginning &apos;HOW TO ...&apos;. If nobody can talk now, write the five answers you expect them to give, and come back to them after the calls.</source>
        <translation>RUF ZWEI FREUNDE AN und frag beide, was ihrer Meinung nach dein eigentliches Problem ist. Schreib die fünf besten Antworten auf, jede als Satz, der mit „WIE KANN ICH …“ beginnt. Kann gerade niemand telefonieren, schreib die fünf Antworten auf, die du von ihnen erwartest, und komm nach den Anrufen darauf zurück.</translation>
    </message>
    <message>
        <source>List five ASSUMPTIONS you are making about the problem. For each one write what you assume you must do and why, in the form &apos;I ASSUME I MUST ... BECAUSE ...&apos;. Write five answers.</source>
        <translation>Nenne fünf ANNAHMEN, die du über das Problem machst. Schreib zu jeder auf, was du glaubst tun zu müssen und warum, in der Form „ICH NEHME AN, ICH MUSS …, WEIL …“. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Go out and EXPLAIN YOUR PROBLEM TO A STRANGER IN THE STREET. Ask them to say in their own words what the problem is, and write down five statements of it that they give you, one in each box. If you cannot go out now, write five ways a passer-by might put it, and come back to them after you have asked.</source>
        <translation>Geh raus und ERKLÄR DEIN PROBLEM EINEM FREMDEN MENSCHEN AUF DER STRASSE. Bitte ihn, mit eigenen Worten zu sagen, worin das Problem besteht, und schreib fünf seiner Formulierungen auf, eine in jedes Feld. Kannst du jetzt nicht raus, schreib fünf Formulierungen auf, die jemand auf der Straße wählen könnte, und komm darauf zurück, wenn du gefragt hast.</translation>
    </message>
    <message>
        <source>Ask a COMPETITOR to tell you what the problem is. Ask for five answers. If your problem is a personal one, ask someone who wants what you want. If you cannot ask anyone now, write the five answers you think they would give, and come back to them.</source>
        <translation>Frag einen KONKURRENTEN, was das Problem ist. Bitte um fünf Antworten. Ist dein Problem persönlich, frag jemanden, der dasselbe will wie du. Kannst du gerade niemanden fragen, schreib die fünf Antworten auf, die du erwartest, und komm später darauf zurück.</translation>
    </message>
    <message>
        <source>Take a STEP BACK. Suppose the problem you are facing is only the SECOND STEP of something larger: what is the FIRST STEP? Write five possible first steps, one in each box.</source>
        <translation>Tritt einen SCHRITT ZURÜCK. Angenommen, dein Problem ist nur der ZWEITE SCHRITT von etwas Größerem: Was ist der ERSTE SCHRITT? Schreib fünf mögliche erste Schritte auf, einen in jedes Feld.</translation>
    </message>
    <message>
        <source>Play DEVIL&apos;S ADVOCATE with yourself. Imagine someone telling you that the problem does not matter, and argue back as hard as you can that it does: WHY IS IT IMPORTANT to solve it at all? Write five reasons.</source>
        <translation>Spiel gegen dich selbst den ADVOCATUS DIABOLI. Stell dir vor, jemand sagt dir, das Problem sei egal, und halte mit aller Kraft dagegen: WARUM IST ES WICHTIG, es überhaupt zu lösen? Schreib fünf Gründe auf.</translation>
    </message>
    <message>
        <source>List five SYMPTOMS of your problem: the signs that tell you it exists. Writing them down helps you to tell the symptoms apart from the problem itself. Write five answers.</source>
        <translation>Nenne fünf SYMPTOME deines Problems: die Anzeichen, an denen du merkst, dass es besteht. Wenn du sie aufschreibst, trennst du die Symptome leichter vom Problem selbst. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Leave the symptoms aside and state THE PROBLEM ITSELF. What lies underneath the signs you notice? Write five statements of the real problem, one in each box.</source>
        <translation>Lass die Symptome beiseite und benenne DAS PROBLEM SELBST. Was steckt hinter dem, was du bemerkst? Schreib fünf Fassungen des eigentlichen Problems auf, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>What would make the problem WORSE? Write five things, one in each box, each followed by the ASSUMPTION behind it, in the form &apos;... BECAUSE I ASSUME ...&apos;.</source>
        <translation>Was würde das Problem SCHLIMMER machen? Schreib fünf Dinge auf, eins in jedes Feld, jeweils mit der ANNAHME dahinter, in der Form „… WEIL ICH ANNEHME, …“.</translation>
    </message>
    <message>
        <source>BREAK THE PROBLEM DOWN into its parts. Write the five components that together make up the problem, one in each box.</source>
        <translation>ZERLEG DAS PROBLEM in seine Teile. Schreib die fünf Bestandteile auf, aus denen es sich zusammensetzt, einen in jedes Feld.</translation>
    </message>
    <message>
        <source>Break the problem into five COMPONENTS and, for each one, suggest a possible SUBSTITUTE: something that could take its place. Write each as &apos;COMPONENT - SUBSTITUTE&apos;. Write five answers.</source>
        <translation>Zerleg das Problem in fünf BESTANDTEILE und schlag für jeden einen möglichen ERSATZ vor: etwas, das an seine Stelle treten könnte. Schreib jeweils „BESTANDTEIL – ERSATZ“. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>What could be COMBINED with the problem, or ADDED to it, to make it smaller? Think of people, resources, ideas and objects. List five.</source>
        <translation>Was ließe sich mit dem Problem KOMBINIEREN oder ihm HINZUFÜGEN, damit es kleiner wird? Denk an Menschen, Mittel, Ideen und Gegenstände. Nenne fünf.</translation>
    </message>
    <message>
        <source>Look for PARTS OF THE PROBLEM that could be ADAPTED to work differently. For each part you find, ask yourself: is this part the REAL PROBLEM? Write five parts, one in each box, each with how it could be adapted, and add &apos;REAL&apos; after any part that is the real problem.</source>
        <translation>Such nach TEILEN DES PROBLEMS, die sich so ANPASSEN lassen, dass sie anders funktionieren. Frag dich bei jedem Teil: Ist das das ECHTE PROBLEM? Schreib fünf Teile auf, einen in jedes Feld, jeweils mit der möglichen Anpassung, und setz „ECHT“ hinter jeden Teil, der das echte Problem ist.</translation>
    </message>
    <message>
        <source>How could you MODIFY THE PROBLEM, or a part of it, so that its shape, size, timing or meaning changes? Write five ways, each beginning &apos;I COULD CHANGE ...&apos;.</source>
        <translation>Wie könntest du DAS PROBLEM ganz oder teilweise VERÄNDERN, sodass sich Form, Größe, Zeitpunkt oder Bedeutung ändern? Schreib fünf Wege, jeweils mit „ICH KÖNNTE … ÄNDERN“.</translation>
    </message>
    <message>
        <source>List five NEGATIVE ATTRIBUTES of the problem: the things about it that are bad, costly or annoying. Write one in each box. Then decide which of them MUST BE ADDRESSED FIRST and write &apos;FIRST&apos; after it.</source>
        <translation>Nenne fünf NEGATIVE EIGENSCHAFTEN des Problems: was daran schlecht, teuer oder lästig ist. Schreib eine in jedes Feld. Entscheide dann, welche ZUERST ANGEGANGEN WERDEN MUSS, und schreib „ZUERST“ dahinter.</translation>
    </message>
    <message>
        <source>Which ELEMENTS of the problem could be ELIMINATED? Look for the parts that are UNNECESSARY, that only add complication or that nobody would miss. Write five.</source>
        <translation>Welche ELEMENTE des Problems könntest du BESEITIGEN? Such nach Teilen, die ÜBERFLÜSSIG sind, die nur alles komplizierter machen oder die niemand vermissen würde. Schreib fünf auf.</translation>
    </message>
    <message>
        <source>Name five MACRO FORCES acting on your problem: the economy, technology, the law, society, the market and the like. After each one, restate the problem in a sentence beginning &apos;HOW TO ...&apos; that takes that force into account. Write five answers.</source>
        <translation>Nenne fünf MAKROKRÄFTE, die auf dein Problem wirken: Wirtschaft, Technik, Recht, Gesellschaft, Markt und Ähnliches. Formuliere nach jeder das Problem neu, als Satz mit „WIE KANN ICH …“, der diese Kraft berücksichtigt. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>What do you WANT THE IDEAS FOR? Think about what you will do with them once you have them, and who will use them. Write five answers.</source>
        <translation>WOFÜR WILLST DU DIE IDEEN? Überleg, was du mit ihnen anfängst, wenn du sie hast, und wer sie nutzen wird. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Why do you need a solution? Write five answers.</source>
        <translation>Wozu brauchst du eine Lösung? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Write five SHORT STATEMENTS of the problem, each beginning with &apos;HOW TO ...&apos;. Keep each one to a single line.</source>
        <translation>Schreib fünf KURZE FORMULIERUNGEN des Problems, jede beginnend mit „WIE KANN ICH …“. Jede nur eine Zeile lang.</translation>
    </message>
    <message>
        <source>Write five short statements of the problem, each beginning with &apos;I WANT TO ACHIEVE ...&apos;. Write one in each box.</source>
        <translation>Schreib fünf kurze Formulierungen des Problems, jede in der Form „ICH WILL … ERREICHEN“. Eine in jedes Feld.</translation>
    </message>
    <message>
        <source>How do OTHERS SOLVE THIS PROBLEM NOW? Think of other people, firms or departments that face the same problem and what they do about it. List five.</source>
        <translation>Wie LÖSEN ANDERE DIESES PROBLEM HEUTE? Denk an Menschen, Firmen oder Abteilungen, die vor demselben Problem stehen, und daran, was sie dagegen tun. Nenne fünf.</translation>
    </message>
    <message>
        <source>Think about the people who already solve this problem today. What do they DO WRONG? Write five mistakes, weaknesses or gaps in the way they go about it.</source>
        <translation>Denk an die Leute, die dieses Problem heute schon lösen. Was MACHEN SIE FALSCH? Schreib fünf Fehler, Schwächen oder Lücken in ihrem Vorgehen auf.</translation>
    </message>
    <message>
        <source>What are YOUR PERSONAL LIMITATIONS in tackling this problem: skills, time, money, confidence? Write five, and after each one how you could OVERCOME IT.</source>
        <translation>Wo liegen DEINE PERSÖNLICHEN GRENZEN bei diesem Problem: Können, Zeit, Geld, Selbstvertrauen? Schreib fünf auf und zu jeder, wie du sie ÜBERWINDEN könntest.</translation>
    </message>
    <message>
        <source>Go for a FIVE-MINUTE WALK or wheel, or simply spend five minutes away from your desk. When you are back, look again at your PERSONAL LIMITATIONS in tackling this problem and at how you could overcome them. Write five answers.</source>
        <translation>Mach einen FÜNFMINÜTIGEN SPAZIERGANG, zu Fuß oder im Rollstuhl, oder verbring einfach fünf Minuten weg vom Schreibtisch. Wenn du zurück bist, schau dir noch einmal deine PERSÖNLICHEN GRENZEN bei diesem Problem an und wie du sie überwinden könntest. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Where are the BOUNDARIES OF THE PROBLEM? Decide what falls inside it and where it stops: in time, money, people, place and scope. Write five.</source>
        <translation>Wo liegen die GRENZEN DES PROBLEMS? Leg fest, was dazugehört und wo es aufhört: bei Zeit, Geld, Menschen, Ort und Umfang. Schreib fünf auf.</translation>
    </message>
    <message>
        <source>Think about what the BOUNDARIES OF THE PROBLEM ARE NOT. Which limits do you take for granted that do not really exist? Write five, one in each box.</source>
        <translation>Überleg, wo die GRENZEN DES PROBLEMS NICHT liegen. Welche Schranken hältst du für selbstverständlich, die es gar nicht gibt? Schreib fünf auf, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Spend TEN MINUTES RESEARCHING your problem on the Internet. Search for the problem itself, for related subjects and for the words other people use to describe it, and follow any link that looks interesting. Do not judge what you find while you search; just collect it. Then note down the FIVE MOST USEFUL IDEAS you came across, one in each box.</source>
        <translation>Recherchiere ZEHN MINUTEN LANG im Internet zu deinem Problem. Such nach dem Problem selbst, nach verwandten Themen und nach den Wörtern, mit denen andere es beschreiben, und folge jedem Link, der interessant aussieht. Bewerte beim Suchen nichts, sammle nur. Notiere dann die FÜNF NÜTZLICHSTEN IDEEN, auf die du gestoßen bist, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>What is the WORST THAT COULD HAPPEN? Imagine the problem going badly wrong, then REDEFINE THE PROBLEM so that solving it prevents the worst. Write five redefinitions, each beginning &apos;HOW TO PREVENT ...&apos;.</source>
        <translation>Was ist das SCHLIMMSTE, WAS PASSIEREN KÖNNTE? Stell dir vor, alles geht schief, und DEFINIERE DAS PROBLEM NEU, sodass seine Lösung das Schlimmste verhindert. Schreib fünf Neufassungen, jeweils mit „WIE VERHINDERE ICH …“.</translation>
    </message>
    <message>
        <source>What STOPS YOU SOLVING THE PROBLEM NOW? List five obstacles standing between you and the solution, one in each box, and after each one say whether that obstacle is THE REAL PROBLEM.</source>
        <translation>Was HINDERT DICH, DAS PROBLEM JETZT ZU LÖSEN? Nenne fünf Hindernisse zwischen dir und der Lösung, eins in jedes Feld, und schreib zu jedem, ob dieses Hindernis DAS ECHTE PROBLEM ist.</translation>
    </message>
    <message>
        <source>DISAGREE WITH YOURSELF. Take the opposite side to your own view of the problem and look for where you are going wrong. Write five MISTAKES you are making.</source>
        <translation>WIDERSPRICH DIR SELBST. Nimm die Gegenposition zu deiner Sicht auf das Problem ein und such, wo du falschliegst. Schreib fünf FEHLER auf, die du machst.</translation>
    </message>
    <message>
        <source>List five CAUSES of the problem. When you have them all, decide which one is the MOST SERIOUS and write &apos;MOST SERIOUS&apos; after it. Write five answers.</source>
        <translation>Nenne fünf URSACHEN des Problems. Wenn du alle hast, entscheide, welche die GRAVIERENDSTE ist, und schreib „GRAVIERENDSTE“ dahinter. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of five PEOPLE YOU ENVY, famous or not. How WOULD EACH OF THEM SOLVE YOUR PROBLEM? In each box write one person and their solution.</source>
        <translation>Denk an fünf MENSCHEN, DIE DU BENEIDEST, berühmt oder nicht. Wie WÜRDE JEDER VON IHNEN DEIN PROBLEM LÖSEN? Schreib in jedes Feld eine Person und ihre Lösung.</translation>
    </message>
    <message>
        <source>If MONEY WERE NO PROBLEM, what would you do about this problem? Write five things you would do, and after each one what STOPS YOU doing it now.</source>
        <translation>Wenn GELD KEINE ROLLE SPIELTE, was würdest du gegen dieses Problem tun? Schreib fünf Dinge auf, die du tun würdest, und zu jedem, was DICH JETZT DARAN HINDERT.</translation>
    </message>
    <message>
        <source>Look for CONTRADICTIONS in your problem: places where you want two things that pull against each other, such as better but cheaper, or faster but safer. Write five, each followed by how you could REMOVE THE CONTRADICTION.</source>
        <translation>Such nach WIDERSPRÜCHEN in deinem Problem: Stellen, an denen du zwei Dinge willst, die sich gegenseitig im Weg stehen, etwa besser, aber billiger, oder schneller, aber sicherer. Schreib fünf auf, jeweils mit einem Weg, DEN WIDERSPRUCH AUFZULÖSEN.</translation>
    </message>
    <message>
        <source>Describe YOUR IDEAL SELF in five different forms: at work, at home, with friends, with your money, with your time. For each one say how SOLVING THIS PROBLEM would bring you closer to it. Write five answers.</source>
        <translation>Beschreib DEIN IDEALES ICH in fünf Formen: bei der Arbeit, zu Hause, mit Freunden, mit deinem Geld, mit deiner Zeit. Schreib zu jeder, wie dich DIE LÖSUNG DIESES PROBLEMS ihm näherbrächte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>How could the SOLUTION BE MADE EASIER? Think of ways to cut out steps, share the work, lower the cost or need less time. List five.</source>
        <translation>Wie ließe sich die LÖSUNG VEREINFACHEN? Denk an Wege, Schritte zu streichen, Arbeit zu teilen, Kosten zu senken oder Zeit zu sparen. Nenne fünf.</translation>
    </message>
    <message>
        <source>What would make the solution CHALLENGING? Write five sentences, each in the form &apos;THE SOLUTION WOULD BE CHALLENGING IF ...&apos;.</source>
        <translation>Was würde die Lösung ANSPRUCHSVOLL machen? Schreib fünf Sätze, jeweils in der Form „DIE LÖSUNG WÄRE ANSPRUCHSVOLL, WENN …“.</translation>
    </message>
    <message>
        <source>What makes you LOSE CONTROL of the solution? Write five sentences, each in the form &apos;I LOSE CONTROL OF THE SOLUTION WHEN ...&apos;.</source>
        <translation>Wodurch VERLIERST DU DIE KONTROLLE über die Lösung? Schreib fünf Sätze, jeweils in der Form „ICH VERLIERE DIE KONTROLLE, WENN …“.</translation>
    </message>
    <message>
        <source>Write five solutions that would BRING YOU RECOGNITION: solutions that would get you noticed, praised or rewarded by the people who matter to you.</source>
        <translation>Schreib fünf Lösungen auf, die dir ANERKENNUNG EINBRINGEN würden: Lösungen, für die dich die Menschen, auf die es dir ankommt, beachten, loben oder belohnen würden.</translation>
    </message>
    <message>
        <source>What RULES inhibit your goal: laws, regulations, company policy, habits, unwritten rules? Write five short sentences, each in the form &apos;... STOPS ME; I COULD ...&apos;, naming the rule and how you could bypass it.</source>
        <translation>Welche REGELN stehen deinem Ziel im Weg: Gesetze, Vorschriften, Firmenrichtlinien, Gewohnheiten, ungeschriebene Regeln? Schreib fünf kurze Sätze in der Form „… HINDERT MICH; ICH KÖNNTE …“, mit der Regel und wie du sie umgehen könntest.</translation>
    </message>
    <message>
        <source>Imagine you are writing a QUESTIONNAIRE to help you find a solution. What QUESTIONS would you ask, and of whom? Write the five most important questions, one in each box, each followed by who should answer it.</source>
        <translation>Stell dir vor, du schreibst einen FRAGEBOGEN, der dir hilft, eine Lösung zu finden. Welche FRAGEN würdest du stellen, und wem? Schreib die fünf wichtigsten Fragen auf, eine in jedes Feld, jeweils mit der Person, die sie beantworten soll.</translation>
    </message>
    <message>
        <source>WHERE DO YOU WANT TO GET TO? Write five destinations for this problem, and after each one the QUICKEST WAY to get there.</source>
        <translation>WO WILLST DU HIN? Schreib fünf Ziele für dieses Problem auf und zu jedem den SCHNELLSTEN WEG dorthin.</translation>
    </message>
    <message>
        <source>Write five sentences that IDENTIFY THE PROBLEM, each beginning &apos;HOW TO ...&apos;. Make each one say something that the others do not. Write five answers.</source>
        <translation>Schreib fünf Sätze, die DAS PROBLEM BENENNEN, jeder beginnend mit „WIE KANN ICH …“. Jeder soll etwas sagen, was die anderen nicht sagen. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Why must this problem be solved at all? Write five sentences, each beginning &apos;I NEED TO SOLVE THIS BECAUSE ...&apos;.</source>
        <translation>Warum muss dieses Problem überhaupt gelöst werden? Schreib fünf Sätze, jeder beginnend mit „ICH MUSS DAS LÖSEN, WEIL …“.</translation>
    </message>
    <message>
        <source>Imagine five ALTERNATIVE END POSITIONS: different places where you could end up once the problem is behind you. For each one write HOW YOU WOULD REACH IT. Write five answers.</source>
        <translation>Stell dir fünf ALTERNATIVE ENDPUNKTE vor: verschiedene Orte, an denen du landen könntest, wenn das Problem hinter dir liegt. Schreib zu jedem, WIE DU IHN ERREICHEN WÜRDEST. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>WHAT IF YOU DID NOTHING? Write five CONSEQUENCES of leaving the problem alone, and after each one how you could AVOID it.</source>
        <translation>WAS WÄRE, WENN DU NICHTS TUST? Schreib fünf FOLGEN auf, wenn du das Problem liegen lässt, und zu jeder, wie du sie VERMEIDEN könntest.</translation>
    </message>
    <message>
        <source>Write five CHAINS that run FROM THE GENERAL TO THE SPECIFIC, one chain in each box. Start each chain with a broad subject and narrow it down in four or five short links, until the last link touches your problem. For example, if your problem is how to sell more bicycles, the chain &apos;TRAVEL - CYCLING - COMMUTING - SHOWERS&apos; suggests a new angle: getting employers to provide showers for staff who cycle to work.</source>
        <translation>Schreib fünf KETTEN, die VOM ALLGEMEINEN ZUM BESONDEREN führen, eine Kette in jedes Feld. Beginne jede Kette mit einem weiten Thema und grenz es in vier oder fünf kurzen Gliedern ein, bis das letzte Glied dein Problem berührt. Beispiel: Willst du mehr Fahrräder verkaufen, bringt dich die Kette „REISEN – RADFAHREN – PENDELN – DUSCHEN“ auf einen neuen Ansatz: Arbeitgeber sollen Duschen für alle einrichten, die mit dem Rad zur Arbeit kommen.</translation>
    </message>
    <message>
        <source>Write the CORE ISSUE of your problem, the one thing at its heart, in the FIRST BOX. Then write four PERIPHERAL ISSUES, the matters around its edge that touch it, one in each of the other four boxes.</source>
        <translation>Schreib die KERNFRAGE deines Problems, das eine, um das sich alles dreht, ins ERSTE FELD. Schreib dann vier RANDFRAGEN auf, die Dinge an seinem Rand, die es berühren, eine in jedes der anderen vier Felder.</translation>
    </message>
    <message>
        <source>Send an E-MAIL TO EVERYBODY IN YOUR ADDRESS BOOK whom you trust, a dozen people or more, and share nothing confidential. Describe your problem in a few lines and ask each person how they see it: what do they think the problem really is? Give them a day or so to reply, then write the five most useful views, one in each box. If you cannot wait, write the five people whose views you most want, and come back to them.</source>
        <translation>Schick eine E-MAIL AN ALLE IN DEINEM ADRESSBUCH, denen du vertraust, ein Dutzend Leute oder mehr, ohne Vertrauliches preiszugeben. Beschreib dein Problem in ein paar Zeilen und frag alle, wie sie es sehen: Was ist für sie das eigentliche Problem? Gib ihnen etwa einen Tag Zeit und schreib dann die fünf nützlichsten Sichtweisen auf, eine in jedes Feld. Kannst du nicht warten, schreib die fünf Leute auf, deren Sicht dir am wichtigsten ist, und komm später auf sie zurück.</translation>
    </message>
    <message>
        <source>Send a GROUP E-MAIL to five WORK COLLEAGUES, sharing nothing confidential: describe your problem briefly and ask each of them to REDEFINE THE PROBLEM in their own words. Write the five answers you receive. If the replies have not come yet, write the five colleagues&apos; names for now, and come back to them when they answer.</source>
        <translation>Schick eine SAMMELMAIL an fünf KOLLEGEN, ohne Vertrauliches preiszugeben: Beschreib kurz dein Problem und bitte alle, DAS PROBLEM mit eigenen Worten NEU ZU DEFINIEREN. Schreib die fünf Antworten auf, die du bekommst. Sind noch keine Antworten da, schreib vorerst die Namen der fünf Kollegen auf und komm darauf zurück, wenn sie antworten.</translation>
    </message>
    <message>
        <source>Send a group e-mail to five PEOPLE FROM OUTSIDE WORK - friends, family, neighbours - sharing nothing confidential: describe your problem and ask each of them to REDEFINE IT in their own words. Write down the five answers they send back. If the replies have not come yet, write the five people&apos;s names for now, and come back to them when they answer.</source>
        <translation>Schick eine Sammelmail an fünf MENSCHEN AUSSERHALB DER ARBEIT – Freunde, Familie, Nachbarn –, ohne Vertrauliches preiszugeben: Beschreib dein Problem und bitte alle, ES mit eigenen Worten NEU ZU DEFINIEREN. Schreib die fünf Antworten auf, die zurückkommen. Sind noch keine Antworten da, schreib vorerst die Namen der fünf auf und komm darauf zurück, wenn sie antworten.</translation>
    </message>
    <message>
        <source>Pick up a STORY BOOK - any novel or children&apos;s book will do - and READ THREE PAGES of it without thinking about your problem. Then come back and RESTATE THE PROBLEM in five different ways, letting the characters, places and events of the story colour the way you see it. Write five answers.</source>
        <translation>Nimm ein GESCHICHTENBUCH zur Hand – ein beliebiger Roman oder ein Kinderbuch genügt – und LIES DREI SEITEN darin, ohne an dein Problem zu denken. Komm dann zurück und FORMULIERE DAS PROBLEM auf fünf Arten NEU; lass dabei die Figuren, Orte und Ereignisse der Geschichte deine Sicht darauf färben. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>How would your FAVOURITE SUPERHERO or CARTOON CHARACTER solve this problem? Think about their powers, their habits and their way of seeing the world. Write five answers.</source>
        <translation>Wie würde dein LIEBLINGSSUPERHELD oder deine LIEBSTE COMICFIGUR dieses Problem lösen? Denk an ihre Kräfte, ihre Gewohnheiten und ihre Sicht auf die Welt. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Find a ball (a rolled pair of socks will do) and a blank wall and THROW THE BALL AGAINST THE WALL for a few minutes, catching it each time it comes back. Let your mind wander while you do it and do not try to think about the problem. Then sit down again and RESTATE THE PROBLEM in five ways, one in each box.</source>
        <translation>Such dir einen Ball (ein zusammengerolltes Paar Socken tut es auch) und eine freie Wand und WIRF DEN BALL ein paar Minuten lang GEGEN DIE WAND; fang ihn jedes Mal auf. Lass dabei die Gedanken schweifen und versuch nicht, an das Problem zu denken. Setz dich dann wieder hin und FORMULIERE DAS PROBLEM auf fünf Arten NEU, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Stop seeing the things that stand in your way as PROBLEMS and start seeing them as OBSTACLES: things that can be got round, over or through. List five obstacles between you and where you want to be.</source>
        <translation>Hör auf, die Dinge, die dir im Weg stehen, als PROBLEME zu sehen, und sieh sie als HINDERNISSE: Dinge, die man umgehen, überwinden oder durchbrechen kann. Nenne fünf Hindernisse zwischen dir und deinem Ziel.</translation>
    </message>
    <message>
        <source>Go and spend some time in the MOST STIMULATING PLACE YOU CAN REACH: a busy market, a museum, a park, a toy shop, an art gallery, a railway station. Look, listen and take it all in for at least half an hour, without forcing yourself to think about the problem. When you get back, RESTATE THE PROBLEM in five ways, one in each box. If you cannot go now, picture the liveliest place you know for five minutes, restate the problem from there, and come back to it after a real visit.</source>
        <translation>Geh an den ANREGENDSTEN ORT, DEN DU ERREICHEN KANNST: einen belebten Markt, ein Museum, einen Park, einen Spielzeugladen, eine Galerie, einen Bahnhof. Schau, hör zu und nimm mindestens eine halbe Stunde lang alles auf, ohne krampfhaft an das Problem zu denken. Danach FORMULIERE DAS PROBLEM auf fünf Arten NEU, eine in jedes Feld. Geht das gerade nicht, stell dir fünf Minuten lang den lebendigsten Ort vor, den du kennst, formuliere von dort aus neu und komm nach einem echten Besuch darauf zurück.</translation>
    </message>
    <message>
        <source>Break your goal into SUB-GOALS. Write your ULTIMATE GOAL in box five. Then work backwards: in box four write the sub-goal you must reach just before it, in box three the one before that, and so on back to the first step, in the first box.</source>
        <translation>Zerleg dein Ziel in TEILZIELE. Schreib dein ENDZIEL in Feld fünf. Arbeite dich dann rückwärts: In Feld vier kommt das Teilziel, das du unmittelbar davor erreichen musst, in Feld drei das davor und so weiter bis zum ersten Schritt im ersten Feld.</translation>
    </message>
    <message>
        <source>Like a SCRIPT WRITER outlining a story before writing it, build a FRAMEWORK for your problem: the five CRUCIAL STEPS from beginning to end, in order. Write one step in each box.</source>
        <translation>Bau wie ein DREHBUCHAUTOR, der eine Geschichte vorab skizziert, ein GERÜST für dein Problem: die fünf ENTSCHEIDENDEN SCHRITTE von Anfang bis Ende, der Reihe nach. Einen Schritt in jedes Feld.</translation>
    </message>
    <message>
        <source>Ask people ABOVE AND BELOW YOU IN THE HIERARCHY - your manager, their manager, the people who report to you - what they think the problem is. Write the five most revealing answers you get. If you have no such people, take those above and below you in a team, club or household; if you cannot ask them now, write the answers you think they would give, and come back to them.</source>
        <translation>Frag Leute ÜBER UND UNTER DIR IN DER HIERARCHIE – deinen Chef, dessen Chef, die Leute, die dir unterstellt sind –, was ihrer Meinung nach das Problem ist. Schreib die fünf aufschlussreichsten Antworten auf. Hast du keine solchen Leute, nimm die über und unter dir in einem Team, Verein oder Haushalt; kannst du sie jetzt nicht fragen, schreib die Antworten auf, die du von ihnen erwartest, und komm später darauf zurück.</translation>
    </message>
    <message>
        <source>Where do you want to be:</source>
        <translation>Wo willst du sein:</translation>
    </message>
    <message>
        <source>In one minute:</source>
        <translation>In einer Minute:</translation>
    </message>
    <message>
        <source>In one hour:</source>
        <translation>In einer Stunde:</translation>
    </message>
    <message>
        <source>In one day:</source>
        <translation>In einem Tag:</translation>
    </message>
    <message>
        <source>In one month:</source>
        <translation>In einem Monat:</translation>
    </message>
    <message>
        <source>In one year:</source>
        <translation>In einem Jahr:</translation>
    </message>
    <message>
        <source>Name five PEOPLE WHO HAVE A BEARING ON THE OUTCOME of your problem. For each one write how that person would SELL THE IDEA OF SOLVING IT TO THEMSELVES: what would make them want the problem solved? Write one person and their reason in each box.</source>
        <translation>Nenne fünf MENSCHEN, DIE AUF DEN AUSGANG deines Problems EINFLUSS HABEN. Schreib zu jedem, wie diese Person SICH SELBST DIE LÖSUNG SCHMACKHAFT MACHEN würde: Warum würde sie das Problem gelöst sehen wollen? Schreib eine Person und ihren Grund in jedes Feld.</translation>
    </message>
    <message>
        <source>Try the ELEVATOR TEST. Imagine you step into a lift with a STRANGER and have only the length of the ride to explain your problem. What would you say? Write five versions, each short enough to finish before the doors open.</source>
        <translation>Mach den FAHRSTUHLTEST. Stell dir vor, du fährst mit einem FREMDEN MENSCHEN Aufzug und hast nur die Fahrt über Zeit, dein Problem zu erklären. Was würdest du sagen? Schreib fünf Fassungen, jede fertig, bevor die Tür aufgeht.</translation>
    </message>
    <message>
        <source>What effect would the following have on your problem:</source>
        <translation>Wie würde sich Folgendes auf dein Problem auswirken:</translation>
    </message>
    <message>
        <source>In a nuclear war:</source>
        <translation>Bei einem Atomkrieg:</translation>
    </message>
    <message>
        <source>In a stock market crash:</source>
        <translation>Bei einem Börsencrash:</translation>
    </message>
    <message>
        <source>If there was a flood:</source>
        <translation>Bei einem Hochwasser:</translation>
    </message>
    <message>
        <source>If your car broke down:</source>
        <translation>Wenn dein Auto kaputtginge:</translation>
    </message>
    <message>
        <source>You decided to travel for a year:</source>
        <translation>Du gehst ein Jahr auf Reisen:</translation>
    </message>
    <message>
        <source>You won the lottery:</source>
        <translation>Du gewinnst im Lotto:</translation>
    </message>
    <message>
        <source>You fell madly in love:</source>
        <translation>Du bist unsterblich verliebt:</translation>
    </message>
    <message>
        <source>You were 16 again:</source>
        <translation>Du bist wieder 16:</translation>
    </message>
    <message>
        <source>Bill Gates wanted to make you a partner:</source>
        <translation>Bill Gates will dich als Geschäftspartner:</translation>
    </message>
    <message>
        <source>You decided to live abroad:</source>
        <translation>Du ziehst ins Ausland:</translation>
    </message>
    <message>
        <source>Describe five SCENARIOS that would help solve your problem: situations which, if they came about, would make the problem easy. Then ask yourself whether REACHING ONE OF THEM IS THE REAL PROBLEM. Write five answers.</source>
        <translation>Beschreib fünf SZENARIEN, die zur Lösung deines Problems beitragen würden: Situationen, die das Problem leicht machen würden, wenn sie einträten. Frag dich dann, ob ES DAS ECHTE PROBLEM IST, EINES DAVON ZU ERREICHEN. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Pick five KEY WORDS from your problem and SEARCH FOR EACH ONE ON THE INTERNET. Look at what comes up, then RESTATE THE PROBLEM five times in the light of what you found. Write one restatement in each box.</source>
        <translation>Nimm fünf SCHLÜSSELWÖRTER aus deinem Problem und SUCH JEDES EINZELNE IM INTERNET. Schau dir die Treffer an und FORMULIERE DAS PROBLEM dann im Licht des Gefundenen fünfmal NEU. Eine Neufassung in jedes Feld.</translation>
    </message>
    <message>
        <source>Make the problem MORE EXTREME. Exaggerate it in five ways: make it bigger, more urgent, more costly, more public, ten times harder. Write each extreme version in its own box.</source>
        <translation>Mach das Problem EXTREMER. Übertreib es auf fünf Arten: größer, dringender, teurer, öffentlicher, zehnmal schwerer. Schreib jede extreme Fassung in ein eigenes Feld.</translation>
    </message>
    <message>
        <source>SPEND A DAY EXPLAINING YOUR PROBLEM TO STRANGERS: people in a queue, on the train, in a shop or a cafe. Keep your explanation short, then listen to the questions they ask and to how they see it. At the end of the day write down the five most useful views you heard, one in each box. If you cannot do this now, write the five places where you will find your strangers, and come back to them.</source>
        <translation>VERBRING EINEN TAG DAMIT, FREMDEN DEIN PROBLEM ZU ERKLÄREN: Leuten in der Warteschlange, im Zug, im Laden oder im Café. Fass dich kurz und hör dann auf ihre Fragen und darauf, wie sie es sehen. Schreib am Ende des Tages die fünf nützlichsten Sichtweisen auf, die du gehört hast, eine in jedes Feld. Geht das gerade nicht, schreib die fünf Orte auf, an denen du deine Fremden findest, und komm später darauf zurück.</translation>
    </message>
    <message>
        <source>What are the NEAREST ANALOGIES to your problem: other situations, in other fields or in nature, that work in the same way? Write five, and after each one the WEAKNESSES OF THE SOLUTION used there.</source>
        <translation>Was sind die NÄCHSTLIEGENDEN ANALOGIEN zu deinem Problem: andere Situationen, in anderen Bereichen oder in der Natur, die genauso funktionieren? Schreib fünf auf und zu jeder die SCHWÄCHEN DER LÖSUNG, die dort genutzt wird.</translation>
    </message>
    <message>
        <source>Write five WORDS that you ASSOCIATE WITH THE PROBLEM, and turn each one into a QUESTION about it. For example, the word &apos;cost&apos; might become the question &apos;What does the problem really cost me?&apos; Write five answers.</source>
        <translation>Schreib fünf WÖRTER auf, die du MIT DEM PROBLEM VERBINDEST, und mach aus jedem eine FRAGE dazu. Aus dem Wort „Kosten“ könnte etwa die Frage werden: „Was kostet mich das Problem wirklich?“ Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Hold a CONTEST with a partner, or alone against the clock. Agree a PRIZE beforehand - something the loser buys or does for the winner or, alone, a treat for reaching twenty - then set a timer for five minutes and write as many statements of the problem beginning &apos;HOW TO ...&apos; as you can. With a partner, the one with more different statements wins. When the time is up, pick your five best statements and write them in the boxes.</source>
        <translation>Trag einen WETTSTREIT aus, mit jemandem oder allein gegen die Uhr. Vereinbare vorher einen PREIS – etwas, das der Verlierer dem Gewinner kauft oder für ihn tut, oder allein eine Belohnung, wenn du zwanzig schaffst –, stell einen Timer auf fünf Minuten und schreib so viele Formulierungen des Problems mit „WIE KANN ICH …“ wie möglich. Zu zweit gewinnt, wer mehr verschiedene hat. Ist die Zeit um, wähl deine fünf besten aus und schreib sie in die Felder.</translation>
    </message>
    <message>
        <source>Write down SIX OF YOUR FAVOURITE ACTIVITIES and number them from one to six, as if they were the faces of a die. Then ROLL A DIE, or pick a number from one to six with your eyes shut, and go and do the activity that comes up, for at least a quarter of an hour. When you come back, RESTATE THE PROBLEM in five ways. Write one in each box.</source>
        <translation>Schreib SECHS DEINER LIEBSTEN BESCHÄFTIGUNGEN auf und nummeriere sie von eins bis sechs wie die Seiten eines Würfels. Dann WÜRFLE oder wähl mit geschlossenen Augen eine Zahl von eins bis sechs und mach mindestens eine Viertelstunde lang das, was herauskommt. Wenn du zurück bist, FORMULIERE DAS PROBLEM auf fünf Arten NEU. Eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Without stopping to think, write down five SOLUTIONS OFF THE TOP OF YOUR HEAD. Do not judge them or polish them: the first ideas that come are often the freshest. Write five answers.</source>
        <translation>Schreib ohne nachzudenken fünf LÖSUNGEN AUS DEM STEGREIF auf. Beurteile sie nicht und feil nicht daran: Die ersten Ideen sind oft die frischesten. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Go out and ASK A STRANGER IN THE STREET how they would solve your problem. Explain it in a sentence or two, in plain words, and keep asking until you have five solutions. Write one in each box. If you cannot go out now, write five solutions a passer-by might suggest, and come back to them after you have asked.</source>
        <translation>Geh raus und FRAG EINEN FREMDEN MENSCHEN AUF DER STRASSE, wie er dein Problem lösen würde. Erklär es in ein, zwei Sätzen mit einfachen Worten und frag weiter, bis du fünf Lösungen hast. Eine in jedes Feld. Kannst du jetzt nicht raus, schreib fünf Lösungen auf, die jemand auf der Straße vorschlagen könnte, und komm darauf zurück, wenn du gefragt hast.</translation>
    </message>
    <message>
        <source>Look at each ELEMENT of the problem and of the way you deal with it now. Which of them could be PUT TO ANOTHER USE so that the WHOLE PROCESS works better? Write five, each in the form &apos;I COULD USE ... TO ...&apos;.</source>
        <translation>Sieh dir jedes ELEMENT des Problems und deines bisherigen Umgangs damit an. Welches ließe sich ANDERS NUTZEN, damit DER GANZE ABLAUF besser funktioniert? Schreib fünf auf, jeweils in der Form „ICH KÖNNTE … NUTZEN, UM …“.</translation>
    </message>
    <message>
        <source>Think about your COMPETITORS and what they do well; if your problem is a personal one, take people who already do well what you want to do. Write five of their POSITIVE ATTRIBUTES, the qualities that win them customers, praise or loyalty, one in each box.</source>
        <translation>Denk an deine KONKURRENZ und daran, was sie gut macht; ist dein Problem persönlich, nimm Menschen, die schon gut können, was du vorhast. Schreib fünf ihrer POSITIVEN EIGENSCHAFTEN auf, die ihnen Kunden, Lob oder Treue einbringen, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Which of your competitors&apos; BENEFITS would you like to EMULATE? Think of what their customers actually gain from them: time saved, peace of mind, status, a lower cost. If your problem is a personal one, take people who already do well what you want to do, and what others gain from them. Write five benefits that you would like to offer too.</source>
        <translation>Welche VORTEILE deiner Konkurrenz möchtest du NACHAHMEN? Denk daran, was ihre Kunden wirklich davon haben: gesparte Zeit, Sorglosigkeit, Ansehen, niedrigere Kosten. Ist dein Problem persönlich, nimm Menschen, die schon gut können, was du vorhast, und was andere von ihnen haben. Schreib fünf Vorteile auf, die du auch bieten möchtest.</translation>
    </message>
    <message>
        <source>Look at your competitors&apos; FEATURES rather than their benefits: the concrete things their products or services have or do. If your problem is a personal one, look at the skills, habits and tools of people who already do well what you want to do. Write five FEATURES YOU WOULD LIKE TO EMULATE, one in each box.</source>
        <translation>Sieh dir die MERKMALE deiner Konkurrenz an statt ihrer Vorteile: das Konkrete, das ihre Produkte oder Dienste haben oder tun. Ist dein Problem persönlich, sieh dir Fähigkeiten, Gewohnheiten und Werkzeuge von Menschen an, die schon gut können, was du vorhast. Schreib fünf MERKMALE, DIE DU NACHAHMEN MÖCHTEST, eins in jedes Feld.</translation>
    </message>
    <message>
        <source>BRAINSTORM BY TELEPHONE with one person you trust. Call them, explain the problem briefly, and throw ideas back and forth for ten minutes without criticising any of them. Write down the five best solutions that came out of the call. If nobody can talk now, write the five ideas you most want to try out in the call, and come back to them afterwards.</source>
        <translation>MACH EIN BRAINSTORMING AM TELEFON mit jemandem, dem du vertraust. Ruf an, erklär kurz das Problem und werft euch zehn Minuten lang Ideen zu, ohne eine davon zu kritisieren. Schreib die fünf besten Lösungen aus dem Gespräch auf. Kann gerade niemand telefonieren, schreib die fünf Ideen auf, die du im Gespräch am liebsten ausprobieren würdest, und komm danach darauf zurück.</translation>
    </message>
    <message>
        <source>Next time you are at a SOCIAL OCCASION - a party, a dinner, a drink with friends - SPRING THE PROBLEM ON THE GROUP and BRAINSTORM it together. Catch people off guard, ask for wild ideas and let them build on each other&apos;s. Write the five best solutions you collect. Until that occasion comes, write the five people you will ask, and come back to them.</source>
        <translation>Wenn du das nächste Mal in GESELLSCHAFT bist – Party, Essen, ein Glas mit Freunden –, ÜBERRASCHE DIE RUNDE MIT DEM PROBLEM und mach mit ihr ein BRAINSTORMING. Erwisch alle kalt, bitte um verrückte Ideen und lass sie aufeinander aufbauen. Schreib die fünf besten Lösungen auf. Bis dahin schreib die fünf Menschen auf, die du fragen willst, und komm darauf zurück.</translation>
    </message>
    <message>
        <source>What SPECIFIC DECISIONS need to be made before the problem can be solved? Be precise about what must be decided, by whom and by when. Write five decisions, each beginning &apos;I MUST DECIDE ...&apos;.</source>
        <translation>Welche KONKRETEN ENTSCHEIDUNGEN müssen fallen, bevor sich das Problem lösen lässt? Sag genau, was entschieden werden muss, von wem und bis wann. Schreib fünf Entscheidungen, jede beginnend mit „ICH MUSS ENTSCHEIDEN …“.</translation>
    </message>
    <message>
        <source>Think in ANALOGIES: what should the solution BE LIKE? A bridge, a good host, a pocket knife, a river? Write five short sentences, each in the form &apos;LIKE A ... BECAUSE ...&apos;.</source>
        <translation>Denk in ANALOGIEN: WEM soll die Lösung GLEICHEN? Einer Brücke, einem guten Gastgeber, einem Taschenmesser, einem Fluss? Schreib fünf kurze Sätze, jeweils in der Form „WIE EIN …, WEIL …“.</translation>
    </message>
    <message>
        <source>Imagine that MONEY AND RESOURCES WERE NO LIMIT: an unlimited budget, as many staff as you like, all the time and equipment in the world. What would be the BEST SOLUTIONS to your problem then? Write five answers.</source>
        <translation>Stell dir vor, GELD UND MITTEL WÄREN UNBEGRENZT: ein endloses Budget, so viel Personal, wie du willst, alle Zeit und Ausrüstung der Welt. Was wären dann die BESTEN LÖSUNGEN für dein Problem? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Take your BEST SOLUTION so far, or the first that comes to mind, and list the limits that hold it back: cost, time, people, rules, technology. How could you OVERRIDE THOSE LIMITS? Write five ways, one in each box.</source>
        <translation>Nimm deine bisher BESTE LÖSUNG oder die erste, die dir einfällt, und liste die Grenzen auf, die sie bremsen: Kosten, Zeit, Menschen, Regeln, Technik. Wie könntest du DIESE GRENZEN ÜBERWINDEN? Schreib fünf Wege auf, einen in jedes Feld.</translation>
    </message>
    <message>
        <source>Write five UTTERLY IMPLAUSIBLE SOLUTIONS: ideas that could never work, that break the laws of nature or that would make people laugh out loud. The more impossible, the better. Write five answers.</source>
        <translation>Schreib fünf VÖLLIG ABWEGIGE LÖSUNGEN auf: Ideen, die nie funktionieren könnten, die Naturgesetze brechen oder über die man laut lachen müsste. Je unmöglicher, desto besser. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of five SIMILAR SOLUTIONS that have already SUCCEEDED, in your own field or in another. For each one, write how you could IMPROVE ON IT for your own problem. Write one in each box.</source>
        <translation>Denk an fünf ÄHNLICHE LÖSUNGEN, die schon ERFOLGREICH waren, in deinem Bereich oder einem anderen. Schreib zu jeder auf, wie du sie für dein eigenes Problem VERBESSERN könntest. Eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Pick five RANDOM WORDS: open a book at any page and point, or take the first nouns you hear. FORCE EACH WORD INTO A SOLUTION to your problem, however strained the link. Write each as &apos;WORD - SOLUTION&apos;. Write five answers.</source>
        <translation>Nimm fünf ZUFALLSWÖRTER: Schlag ein Buch auf und tipp blind auf die Seite oder nimm die ersten Hauptwörter, die du hörst. MACH AUS JEDEM WORT EINE LÖSUNG für dein Problem, so weit hergeholt es auch ist. Schreib je „WORT – LÖSUNG“. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Write five THINGS YOU HATE, large or small, from queues to cold coffee. After each one, write how YOU WOULD IMPROVE IT. Then ask of each improvement how the same change could help to solve your problem.</source>
        <translation>Schreib fünf DINGE, DIE DU HASST, große oder kleine, vom Stau bis zum kalten Kaffee. Schreib hinter jedes, wie DU ES VERBESSERN WÜRDEST. Dann frag bei jeder Verbesserung, wie dieselbe Änderung helfen könnte, dein Problem zu lösen.</translation>
    </message>
    <message>
        <source>Write down the five MOST OBVIOUS AND UNORIGINAL SOLUTIONS to your problem, the ones anybody would think of first, one in each box. Getting them out of the way clears the ground for better ideas.</source>
        <translation>Schreib die fünf NAHELIEGENDSTEN UND EINFALLSLOSESTEN LÖSUNGEN für dein Problem auf, die jedem zuerst einfallen würden, eine in jedes Feld. Sind sie erst aus dem Weg, ist der Boden frei für bessere Ideen.</translation>
    </message>
    <message>
        <source>Pick five OBJECTS AROUND YOU, ones you can see or reach from where you are sitting. Turn EACH OBJECT INTO A SOLUTION: what would it do, or what does it suggest, if it were the answer to your problem? Write five answers.</source>
        <translation>Such dir fünf GEGENSTÄNDE IN DEINER NÄHE aus, die du von deinem Platz aus sehen oder erreichen kannst. Mach aus JEDEM GEGENSTAND EINE LÖSUNG: Was würde er tun oder worauf bringt er dich, wenn er die Antwort auf dein Problem wäre? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of five CHARACTERS WHO AMUSE YOU: comedians, characters from books, films or cartoons, people you know. How WOULD EACH OF THEM SOLVE the problem? Write one character and their solution in each box.</source>
        <translation>Denk an fünf FIGUREN, DIE DICH AMÜSIEREN: Komiker, Figuren aus Büchern, Filmen oder Zeichentrick, Menschen, die du kennst. Wie WÜRDE JEDE VON IHNEN das Problem LÖSEN? Schreib in jedes Feld eine Figur und ihre Lösung.</translation>
    </message>
    <message>
        <source>How would a happy-go-lucky hippy solve the problem?</source>
        <translation>Wie würde ein sorgloser Hippie das Problem lösen?</translation>
    </message>
    <message>
        <source>PRETEND TO BE A HAPPY-GO-LUCKY HIPPY yourself. Relax, forget deadlines and budgets, think of peace, love and freedom, and solve the problem the way such a hippy would. Write five answers.</source>
        <translation>SPIEL SELBST EINEN SORGLOSEN HIPPIE. Entspann dich, vergiss Fristen und Budgets, denk an Frieden, Liebe und Freiheit und lös das Problem so, wie so ein Hippie es täte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Write five THINGS YOU LOVE - foods, places, hobbies, people, moments - and BUILD EACH ONE INTO THE SOLUTION. What would the solution look like if it had to include it? Write five answers.</source>
        <translation>Schreib fünf DINGE, DIE DU LIEBST – Essen, Orte, Hobbys, Menschen, Momente –, und BAU JEDES IN DIE LÖSUNG EIN. Wie sähe die Lösung aus, wenn es darin vorkommen müsste? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Write THE BEGINNING OF THE SOLUTION, the point you start from, in the FIRST BOX, and THE DESIRED ENDING, where you want to finish, in the FIFTH BOX. Then fill in THE WAY BETWEEN them in boxes two, three and four, one step in each.</source>
        <translation>Schreib DEN ANFANG DER LÖSUNG, deinen Ausgangspunkt, ins ERSTE FELD und DAS GEWÜNSCHTE ENDE, wo du ankommen willst, ins FÜNFTE FELD. Dann füll in den Feldern zwei, drei und vier DEN WEG DAZWISCHEN aus, einen Schritt pro Feld.</translation>
    </message>
    <message>
        <source>What STRENGTHS do you have, and what OPPORTUNITIES lie open to you, that you want to EXPLOIT in solving this problem? Write five, and after each one how you would put it to work.</source>
        <translation>Welche STÄRKEN hast du und welche CHANCEN stehen dir offen, die du beim Lösen dieses Problems NUTZEN willst? Schreib fünf auf und dahinter jeweils, wie du sie einsetzen würdest.</translation>
    </message>
    <message>
        <source>What SKILLS are needed to reach your goal? Write five, and after each one how you could ATTAIN IT: by training, by practice, by hiring someone or by asking a friend who has it. Write five answers.</source>
        <translation>Welche FÄHIGKEITEN brauchst du für dein Ziel? Schreib fünf auf und dahinter, wie du sie ERWERBEN könntest: durch Kurse, durch Üben, indem du jemanden einstellst oder jemanden fragst, der sie hat. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Write five PAIRS OF THINGS THAT ARE NEVER ASSOCIATED with each other. In each pair take the word you LIKE LESS, jot down on paper the associations it brings, and turn them into BRAND NAMES or ADVERTISING ideas. In each box write the pair and the best idea. For example, for a new soft drink the pair &apos;PENGUIN - VOLCANO&apos; leaves &apos;VOLCANO&apos;: eruption, lava and heat might give the box &apos;PENGUIN - VOLCANO: THE NAME ERUPT&apos;.</source>
        <translation>Schreib fünf PAARE VON DINGEN, DIE MAN NIE MITEINANDER VERBINDET. Nimm aus jedem Paar das Wort, das dir WENIGER GEFÄLLT, notier auf Papier, woran es dich denken lässt, und mach daraus MARKENNAMEN oder WERBEIDEEN. Schreib in jedes Feld das Paar und die beste Idee. Beispiel für eine neue Limonade: Beim Paar „PINGUIN – VULKAN“ bleibt „VULKAN“; Ausbruch, Lava und Hitze könnten das Feld „PINGUIN – VULKAN: DER NAME ERUPTA“ ergeben.</translation>
    </message>
    <message>
        <source>Choose five EMOTIONS you would like people to ASSOCIATE WITH YOUR PRODUCT: pride, comfort, excitement and so on. If your problem is a personal one, take your plan or yourself as the product. For each emotion find an OBJECT THAT STANDS FOR IT, as a rose stands for love. Write each as &apos;EMOTION - OBJECT&apos;. Write five answers.</source>
        <translation>Wähl fünf GEFÜHLE, die Menschen MIT DEINEM PRODUKT VERBINDEN sollen: Stolz, Geborgenheit, Begeisterung und so weiter. Ist dein Problem persönlich, nimm deinen Plan oder dich selbst als Produkt. Such zu jedem Gefühl einen GEGENSTAND, DER DAFÜR STEHT, so wie die Rose für die Liebe. Schreib sie jeweils als „GEFÜHL – GEGENSTAND“. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Find five CONTRADICTIONS in your problem or in what you want from it: cheap but luxurious, fast but careful, private but public. Turn EACH CONTRADICTION INTO A SOLUTION that satisfies both sides at once. Write five answers.</source>
        <translation>Finde fünf WIDERSPRÜCHE in deinem Problem oder in dem, was du willst: billig, aber luxuriös; schnell, aber sorgfältig; privat, aber öffentlich. Mach aus JEDEM WIDERSPRUCH EINE LÖSUNG, die beiden Seiten zugleich gerecht wird. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of five COLOURFUL ANIMALS: a parrot, a peacock, a tropical fish, a tiger, a chameleon. ASSOCIATE EACH ANIMAL WITH YOUR PRODUCT, or, if your problem is a personal one, with your plan or yourself: what quality of the animal could it take on? Write one animal and its link in each box.</source>
        <translation>Denk an fünf FARBENPRÄCHTIGE TIERE: einen Papagei, einen Pfau, einen Tropenfisch, einen Tiger, ein Chamäleon. VERBINDE JEDES TIER MIT DEINEM PRODUKT oder, ist dein Problem persönlich, mit deinem Plan oder dir selbst: Welche Eigenschaft des Tieres könnte es annehmen? Schreib in jedes Feld ein Tier und die Verbindung.</translation>
    </message>
    <message>
        <source>Which GROUPS OF PEOPLE would your product APPEAL TO? If your problem is a personal one, ask whom your plan or idea would appeal to. Think beyond the obvious: students, grandparents, tourists, night workers. Write five groups, and after each one HOW IT WOULD BENEFIT.</source>
        <translation>Welche GRUPPEN VON MENSCHEN würde dein Produkt ANSPRECHEN? Ist dein Problem persönlich, frag dich, wen dein Plan oder deine Idee ansprechen würde. Denk über das Naheliegende hinaus: Studierende, Großeltern, Touristen, Nachtschichtler. Schreib fünf Gruppen auf und dahinter jeweils, WAS SIE DAVON HÄTTE.</translation>
    </message>
    <message>
        <source>ENLARGE A KEY DIMENSION of your problem - its size, number, speed, length or weight - in five different ways, and see what solutions each larger version suggests. For example, if your problem is how to sell more umbrellas, you might make an umbrella big enough to shelter a whole street cafe, sell umbrellas by the hundred to hotels, or make one that lasts a lifetime. Write one enlargement and the idea it gives in each box.</source>
        <translation>VERGRÖSSERE EINE WICHTIGE DIMENSION deines Problems – Größe, Anzahl, Tempo, Länge oder Gewicht – auf fünf verschiedene Arten und sieh, welche Lösungen jede größere Version nahelegt. Beispiel: Willst du mehr Regenschirme verkaufen, könntest du einen Schirm bauen, der ein ganzes Straßencafé überdacht, Schirme zu Hunderten an Hotels verkaufen oder einen machen, der ein Leben lang hält. Schreib in jedes Feld eine Vergrößerung und die Idee, die sie bringt.</translation>
    </message>
    <message>
        <source>SHRINK A KEY DIMENSION of your problem - its size, length, weight, number or speed - and look at what each smaller version suggests. For example, if your problem is how to get people to read your annual report, shrink it to a single page, to one sentence on a postcard, to a one-minute film, or to a single fact printed on a coffee cup. Write five ways of shrinking the problem, each with the solution it points to.</source>
        <translation>VERKLEINERE EINE WICHTIGE DIMENSION deines Problems – Größe, Länge, Gewicht, Anzahl oder Tempo – und sieh, was jede kleinere Version nahelegt. Beispiel: Soll dein Jahresbericht gelesen werden, kürze ihn auf eine Seite, auf einen Satz auf einer Postkarte, auf einen Einminutenfilm oder auf eine einzige Tatsache, gedruckt auf einen Kaffeebecher. Schreib fünf Arten auf, das Problem zu verkleinern, jede mit der Lösung, auf die sie hinweist.</translation>
    </message>
    <message>
        <source>REVERSE THE PROBLEM: turn it upside down or inside out and solve the reversed version instead. Do this five times. For example, &apos;HOW TO GET CUSTOMERS TO COME TO THE SHOP&apos; reverses to &apos;HOW TO TAKE THE SHOP TO THE CUSTOMERS&apos;, which might suggest a van, a stall at the station or a delivery service. Write each reversal and the solution it suggests, one in each box.</source>
        <translation>KEHR DAS PROBLEM UM: Stell es auf den Kopf oder stülp es um und löse stattdessen die umgekehrte Version. Mach das fünfmal. Beispiel: Aus „WIE KANN ICH KUNDEN INS GESCHÄFT HOLEN“ wird „WIE KANN ICH DAS GESCHÄFT ZU DEN KUNDEN BRINGEN“, und das könnte auf einen Verkaufswagen, einen Stand am Bahnhof oder einen Lieferdienst bringen. Schreib jede Umkehrung und die Lösung, die sie nahelegt, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Write five ACTIONS THAT GO BEYOND THE OBVIOUS: things you could do that nobody would expect of you, steps outside the usual way of doing things in your field. Write five answers.</source>
        <translation>Schreib fünf HANDLUNGEN, DIE ÜBER DAS NAHELIEGENDE HINAUSGEHEN: Dinge, die niemand von dir erwarten würde, Schritte abseits der üblichen Wege in deinem Bereich. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Take a solution you already have and make it MORE OUTRAGEOUS, then more outrageous again, five times over, until it is absurd. Then look for the useful idea hidden in each step. For example, to fill an empty restaurant: give free desserts; give free meals on Mondays; pay diners to eat; hire an orchestra to play at every table; fly diners in by helicopter. The helicopter is absurd, but it might suggest a pick-up service for regular customers. Write one step in each box.</source>
        <translation>Nimm eine Lösung, die du schon hast, und mach sie VERRÜCKTER, dann noch verrückter, fünfmal hintereinander, bis sie absurd ist. Dann such in jedem Schritt die nützliche Idee, die darin steckt. Beispiel: Ein leeres Restaurant soll voll werden: Nachtisch gratis; montags Essen gratis; Gäste fürs Essen bezahlen; ein Orchester an jedem Tisch spielen lassen; Gäste per Hubschrauber einfliegen. Der Hubschrauber ist absurd, könnte aber auf einen Abholdienst für Stammgäste bringen. Schreib einen Schritt in jedes Feld.</translation>
    </message>
    <message>
        <source>Complete the sentence &apos;WOULDN&apos;T IT BE WONDERFUL IF ...&apos; five times, thinking of your problem. Let yourself wish for anything at all, however unlikely. Write one sentence in each box.</source>
        <translation>Vervollständige den Satz „WÄRE ES NICHT WUNDERBAR, WENN …“ fünfmal mit Blick auf dein Problem. Wünsch dir alles, was du willst, so unwahrscheinlich es auch ist. Schreib einen Satz in jedes Feld.</translation>
    </message>
    <message>
        <source>ASSUME NOBODY ELSE CAN SEE WHAT YOU SEE: only you know what must be done. Say it with total confidence: what are the answers that are so plain to you? Write five.</source>
        <translation>NIMM AN, NIEMAND SONST SIEHT, WAS DU SIEHST: Nur du weißt, was zu tun ist. Sag es mit voller Überzeugung: Welche Antworten liegen für dich so klar auf der Hand? Schreib fünf.</translation>
    </message>
    <message>
        <source>You are THE RULER OF YOUR KINGDOM and your word is law: nobody can refuse you and nothing is beyond your power. WHAT NEEDS TO BE DONE about the problem? Give five orders, one in each box.</source>
        <translation>Du HERRSCHST ÜBER DEIN KÖNIGREICH, und dein Wort ist Gesetz: Niemand kann dir etwas verweigern, nichts übersteigt deine Macht. WAS MUSS wegen des Problems GESCHEHEN? Gib fünf Befehle, einen in jedes Feld.</translation>
    </message>
    <message>
        <source>Imagine that YOUR ACTIONS HAVE NO CONSEQUENCES: nobody will be hurt, nothing will cost you anything and nobody will ever find out. WHAT WOULD YOU DO about the problem? Write five answers.</source>
        <translation>Stell dir vor, DEIN HANDELN HAT KEINE FOLGEN: Niemand wird verletzt, nichts kostet dich etwas und niemand erfährt je davon. WAS WÜRDEST DU gegen das Problem TUN? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Send an E-MAIL TO A RANDOM GROUP OF PEOPLE: pick a dozen names at random from the people you trust in your address book, including some you have not written to for years. Describe your problem in a few lines, leaving out anything confidential, and ask each of them for a solution. Write down the five best solutions you receive. Until the replies come, write the five people you most hope to hear from, and come back to them.</source>
        <translation>Schick eine E-MAIL AN EINE ZUFÄLLIGE GRUPPE VON MENSCHEN: Wähl aus deinem Adressbuch wahllos ein Dutzend Leute, denen du vertraust, auch welche, denen du seit Jahren nicht geschrieben hast. Beschreib dein Problem in wenigen Zeilen, ohne Vertrauliches, und bitte alle um eine Lösung. Schreib die fünf besten Lösungen auf, die du bekommst. Bis die Antworten da sind, schreib die fünf Menschen auf, von denen du am liebsten hören würdest, und komm darauf zurück.</translation>
    </message>
    <message>
        <source>Think of five PEOPLE FROM HISTORY OR FROM THE FUTURE: a Roman emperor, a medieval monk, a space colonist in the year 3000. How would each of them SEE YOUR PROBLEM, and what SOLUTION would that view lead them to? BE UNINHIBITED: let your imagination run wild and hold nothing back. In each box write the person and their solution.</source>
        <translation>Denk an fünf MENSCHEN AUS DER GESCHICHTE ODER DER ZUKUNFT: einen römischen Kaiser, einen Mönch im Mittelalter, eine Siedlerin im All im Jahr 3000. Wie würde jeder von ihnen DEIN PROBLEM SEHEN, und zu welcher LÖSUNG würde ihn diese Sicht führen? SEI HEMMUNGSLOS: Lass deiner Fantasie freien Lauf und halte nichts zurück. Schreib in jedes Feld die Person und ihre Lösung.</translation>
    </message>
    <message>
        <source>Think of five PEOPLE FROM HISTORY OR FROM THE FUTURE: a Roman emperor, a medieval monk, a space colonist in the year 3000. How would each of them SEE YOUR PROBLEM, and what SOLUTION would that view lead them to? In each box write the person and their solution.</source>
        <translation>Denk an fünf MENSCHEN AUS DER GESCHICHTE ODER DER ZUKUNFT: einen römischen Kaiser, einen Mönch im Mittelalter, eine Siedlerin im All im Jahr 3000. Wie würde jeder von ihnen DEIN PROBLEM SEHEN, und zu welcher LÖSUNG würde ihn diese Sicht führen? Schreib in jedes Feld die Person und ihre Lösung.</translation>
    </message>
    <message>
        <source>Think of five SUCCESSFUL PEOPLE YOU ADMIRE, in business, sport, science or the arts. How would EACH OF THEM SOLVE your problem? Write one person and their solution in each box.</source>
        <translation>Denk an fünf ERFOLGREICHE MENSCHEN, DIE DU BEWUNDERST, aus Wirtschaft, Sport, Wissenschaft oder Kunst. Wie WÜRDE JEDER VON IHNEN dein Problem LÖSEN? Schreib in jedes Feld eine Person und ihre Lösung.</translation>
    </message>
    <message>
        <source>Find five METAPHORS for your problem: it is a traffic jam, a leaking roof, a locked door, a game of chess. For each metaphor, describe HOW THE PROBLEM IS SOLVED IN IT, then carry that solution back to the real problem. If you are working in a group, let each member find their own metaphors and give PRIZES for the most original metaphor and for the most useful solution. Write five answers.</source>
        <translation>Finde fünf METAPHERN für dein Problem: Es ist ein Stau, ein undichtes Dach, eine verschlossene Tür, eine Schachpartie. Beschreib zu jeder Metapher, WIE DAS PROBLEM DARIN GELÖST WIRD, und übertrag diese Lösung dann auf das echte Problem. Arbeitest du in einer Gruppe, lass jedes Mitglied eigene Metaphern finden und vergib PREISE für die originellste Metapher und die nützlichste Lösung. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Take a RANDOM WORD: open a printed or online dictionary at any page and put your finger on a word. Write five ASSOCIATIONS the word brings to mind, and LINK EACH ONE BACK TO THE PROBLEM as a solution. Write one association and its solution in each box.</source>
        <translation>Nimm ein ZUFÄLLIGES WORT: Öffne ein gedrucktes oder Online-Wörterbuch an beliebiger Stelle und tipp mit dem Finger auf ein Wort. Schreib fünf ASSOZIATIONEN auf, die das Wort weckt, und VERKNÜPFE JEDE MIT DEM PROBLEM zu einer Lösung. Schreib in jedes Feld eine Assoziation und ihre Lösung.</translation>
    </message>
    <message>
        <source>Choose a WORD THAT HAS NOTHING TO DO WITH YOUR PROBLEM. Write five ASSOCIATIONS it brings to mind, letting each one lead on from the last, and LINK EACH ONE BACK TO THE PROBLEM as a solution. For example, &apos;LIGHTHOUSE&apos; might lead to &apos;WARNING&apos;, &apos;BEAM&apos;, &apos;KEEPER&apos;, &apos;STORM&apos; and &apos;PASSING SHIPS&apos;; if your problem is how to keep your customers, &apos;WARNING&apos; might suggest telling them about price rises early, and &apos;KEEPER&apos; a named person who looks after each account. Write five answers.</source>
        <translation>Wähl ein WORT, DAS NICHTS MIT DEINEM PROBLEM ZU TUN HAT. Schreib fünf ASSOZIATIONEN auf, die es weckt, eine aus der anderen, und VERKNÜPFE JEDE MIT DEM PROBLEM zu einer Lösung. Beispiel: „LEUCHTTURM“ könnte zu „WARNUNG“, „STRAHL“, „WÄRTER“, „STURM“ und „VORBEIZIEHENDE SCHIFFE“ führen; willst du deine Kunden halten, könnte „WARNUNG“ heißen, Preiserhöhungen früh anzukündigen, und „WÄRTER“ eine feste Ansprechperson für jeden Kunden. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Find a RANDOM IMAGE OR PHOTOGRAPH that has nothing to do with your problem, in a magazine, a newspaper, an old album or online. Look at it for a minute, write five ASSOCIATIONS it brings, and LINK EACH ONE BACK to the problem as a solution. Write five answers.</source>
        <translation>Such dir ein ZUFÄLLIGES BILD ODER FOTO ohne Bezug zu deinem Problem, in einer Zeitschrift, einer Zeitung, einem alten Album oder online. Betrachte es eine Minute, schreib fünf ASSOZIATIONEN auf, die es weckt, und VERKNÜPFE JEDE mit dem Problem zu einer Lösung. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Find a PHOTOGRAPH THAT TELLS A STORY: a wedding, a crowd at a match, a family on a beach, a scene from the news. What is happening, and what will happen next? Write five ASSOCIATIONS the story brings, and LINK EACH ONE BACK to your problem as a solution. Write five answers.</source>
        <translation>Such dir ein FOTO, DAS EINE GESCHICHTE ERZÄHLT: eine Hochzeit, Fans im Stadion, eine Familie am Strand, eine Szene aus den Nachrichten. Was passiert da, und was passiert gleich? Schreib fünf ASSOZIATIONEN zu der Geschichte und VERKNÜPFE JEDE mit deinem Problem zu einer Lösung. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Go outside, or to a corner of your home you seldom visit, and find an INTERESTING OBJECT: a stone, a leaf, a lost glove, a piece of rusty metal. Bring it back and study it. Write five REASONS WHY THIS OBJECT HOLDS THE ANSWER to your problem, one in each box.</source>
        <translation>Geh raus oder in eine Ecke deiner Wohnung, in die du selten kommst, und such einen INTERESSANTEN GEGENSTAND: einen Stein, ein Blatt, einen verlorenen Handschuh, rostiges Metall. Nimm ihn mit und sieh ihn dir genau an. Schreib fünf GRÜNDE, WARUM ER DIE ANTWORT auf dein Problem ENTHÄLT, einen pro Feld.</translation>
    </message>
    <message>
        <source>Go outside, or to a corner of your home you seldom visit, and find an INTERESTING OR CHALLENGING OBJECT, one that puzzles you or is hard to explain. If you are working in a group, EACH MEMBER GOES OUT AND FINDS ONE. Study your object and write five REASONS WHY IT HOLDS THE ANSWER to the problem. Write five answers.</source>
        <translation>Geh raus oder in eine Ecke deiner Wohnung, in die du selten kommst, und such einen INTERESSANTEN ODER RÄTSELHAFTEN GEGENSTAND, einen, der dich stutzig macht oder schwer zu erklären ist. In einer Gruppe GEHT JEDES MITGLIED RAUS UND FINDET EINEN. Betrachte deinen Gegenstand und schreib fünf GRÜNDE, WARUM ER DIE ANTWORT auf das Problem ENTHÄLT. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Write five NONSENSE SENTENCES, such as &apos;THE CLOCK SWAM HOME&apos;. Then FORCE EACH ONE INTO MEANING: what could it possibly mean? LINK THAT MEANING BACK to your problem as a solution. If you are stuck for words, the window of invented words, which opens when you tick &quot;Confusion&quot;, may help. Write one sentence and its solution in each box.</source>
        <translation>Schreib fünf UNSINNSSÄTZE wie „DIE UHR SCHWAMM NACH HAUSE“. Dann GIB JEDEM MIT GEWALT EINEN SINN: Was könnte er bloß bedeuten? VERKNÜPFE DIESEN SINN mit deinem Problem zu einer Lösung. Fehlen dir die Worte, hilft vielleicht das Fenster mit erfundenen Wörtern, das sich öffnet, wenn du „Wirrwarr“ anhakst. Schreib in jedes Feld einen Satz und seine Lösung.</translation>
    </message>
    <message>
        <source>Think of five SIGNIFICANT DATES IN HISTORY: the first moon landing, the fall of the Berlin Wall, the first printed book. Imagine you are there: how WOULD YOU SOLVE THE PROBLEM on that date? Or solve it as SOMEONE TIED TO THAT DATE would. Write one date and its solution in each box.</source>
        <translation>Denk an fünf BEDEUTENDE DATEN DER GESCHICHTE: die erste Mondlandung, den Fall der Berliner Mauer, das erste gedruckte Buch. Stell dir vor, du bist dabei: Wie WÜRDEST DU an diesem Tag DAS PROBLEM LÖSEN? Oder lös es so, wie es JEMAND MIT BEZUG ZU DIESEM DATUM täte. Schreib in jedes Feld ein Datum und seine Lösung.</translation>
    </message>
    <message>
        <source>Open a NEWS WEBSITE and pick five PEOPLE who appear in today&apos;s stories: a politician, a footballer, a rescuer, a celebrity, a judge. How would EACH OF THEM SOLVE your problem? Write five answers.</source>
        <translation>Öffne eine NACHRICHTENSEITE und nimm fünf MENSCHEN aus den heutigen Meldungen: eine Politikerin, einen Fußballer, einen Retter, einen Promi, eine Richterin. Wie würde JEDER VON IHNEN dein Problem LÖSEN? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Use a SEARCH ENGINE to look for REMARKABLE WEBSITES: search for &apos;strange websites&apos; or &apos;odd inventions&apos; and follow where they lead, keeping to sites you trust. Stop at the one that STIMULATES YOU most. Write five words on WHY IT STIMULATES YOU, and turn each word into a solution to your problem. Write five answers.</source>
        <translation>Such mit einer SUCHMASCHINE nach BEMERKENSWERTEN WEBSITES: Gib „seltsame Websites“ oder „skurrile Erfindungen“ ein und folge den Spuren, aber nur auf Seiten, denen du vertraust. Bleib bei der, DIE DICH am meisten ANREGT. Schreib fünf Wörter dazu, WARUM SIE DICH ANREGT, und mach aus jedem Wort eine Lösung für dein Problem. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Open a NEWS WEBSITE and take five HEADLINES. For each headline note a few ASSOCIATIONS it brings, and RELATE THEM TO YOUR PROBLEM. Write one headline and the solution its associations suggest in each box.</source>
        <translation>Öffne eine NACHRICHTENSEITE und nimm fünf SCHLAGZEILEN. Notier zu jeder ein paar ASSOZIATIONEN, die sie weckt, und BEZIEH SIE AUF DEIN PROBLEM. Schreib in jedes Feld eine Schlagzeile und die Lösung, die ihre Assoziationen nahelegen.</translation>
    </message>
    <message>
        <source>Type each KEY WORD of your problem into a SEARCH ENGINE and look through what it finds, including the pages you would normally skip. Write the five most striking ASSOCIATIONS you found along the way and what each suggests for the problem.</source>
        <translation>Gib jedes SCHLÜSSELWORT deines Problems in eine SUCHMASCHINE ein und sieh dir an, was sie findet, auch die Seiten, die du sonst überspringen würdest. Schreib die fünf auffälligsten ASSOZIATIONEN auf, die dir dabei kamen, und was jede für das Problem nahelegt.</translation>
    </message>
    <message>
        <source>Look at the pictures on the screen that appears and pick TWO ITEMS. Think what each one SUGGESTS ON ITS OWN and what the two SUGGEST TOGETHER, and USE EACH THOUGHT AS A SOLUTION to your problem: in the first two boxes a solution from each item alone, in the other three boxes three solutions from the pair.</source>
        <translation>Sieh dir die Bilder im Fenster an, das jetzt erscheint, und wähl ZWEI DINGE aus. Überleg, was jedes FÜR SICH NAHELEGT und was beide ZUSAMMEN NAHELEGEN, und NUTZE JEDEN GEDANKEN ALS LÖSUNG für dein Problem: in den ersten zwei Feldern je eine Lösung aus einem Ding allein, in den anderen drei Feldern drei Lösungen aus dem Paar.</translation>
    </message>
    <message>
        <source>Sit still and LISTEN TO THE BACKGROUND SOUNDS around you for two minutes: traffic, voices, a clock, the wind. Note the IMAGES each sound brings to mind, then turn them into SOLUTIONS to your problem. Write five answers.</source>
        <translation>Sitz still und LAUSCH zwei Minuten lang DEN GERÄUSCHEN UM DICH HERUM: Verkehr, Stimmen, eine Uhr, der Wind. Notier die BILDER, die jedes Geräusch in dir weckt, und mach daraus LÖSUNGEN für dein Problem. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>PLAY YOUR FAVOURITE MUSIC and listen with your eyes closed. Note the WORDS AND IMAGES that come to you, and turn each one into a solution to your problem. Write one in each box.</source>
        <translation>SPIEL DEINE LIEBLINGSMUSIK und hör mit geschlossenen Augen zu. Notier die WÖRTER UND BILDER, die dir kommen, und mach aus jedem eine Lösung für dein Problem. Schreib eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Take a pen and a sheet of paper, CLOSE YOUR EYES AND DRAW for a minute WITHOUT THINKING. Then open your eyes, or run your fingers over the marks, and READ THE DRAWING: what shapes, faces or objects can you find in it, and what SOLUTION does each one suggest? Write five answers.</source>
        <translation>Nimm Stift und Papier, SCHLIESS DIE AUGEN UND ZEICHNE eine Minute lang, OHNE NACHZUDENKEN. Dann öffne die Augen oder fahr mit den Fingern über die Striche und LIES DIE ZEICHNUNG: Welche Formen, Gesichter oder Gegenstände findest du darin, und welche LÖSUNG legt jede davon nahe? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>IMAGINE YOU ARE THE PROBLEM, or the product itself. What IRRITATES YOU about the way you are treated, used or made? How could that irritation be REMOVED? Write five irritations, each with its cure, one in each box.</source>
        <translation>STELL DIR VOR, DU BIST DAS PROBLEM oder das Produkt selbst. Was ÄRGERT DICH daran, wie man dich behandelt, benutzt oder herstellt? Wie ließe sich dieser Ärger BESEITIGEN? Schreib fünf Ärgernisse mit ihrem Gegenmittel auf, eins in jedes Feld.</translation>
    </message>
    <message>
        <source>Take five COLOURS, make each one MORE EXOTIC, and ASSOCIATE IT WITH YOUR PROBLEM. For example, blue might become &apos;THE MIDNIGHT BLUE OF A DESERT SKY&apos;, which suggests calm, space and stars; if your problem is a noisy open-plan office, that might lead to a quiet room lit like a night sky. Write one exotic colour and the idea it gives in each box.</source>
        <translation>Nimm fünf FARBEN, mach jede EXOTISCHER und VERBINDE SIE MIT DEINEM PROBLEM. Blau könnte zum Beispiel „DAS MITTERNACHTSBLAU EINES WÜSTENHIMMELS“ werden, das an Ruhe, Weite und Sterne denken lässt; ist dein Problem ein lautes Großraumbüro, könnte das zu einem stillen Raum führen, beleuchtet wie ein Nachthimmel. Schreib in jedes Feld eine exotische Farbe und die Idee, die sie bringt.</translation>
    </message>
    <message>
        <source>What are the ADVANTAGES OF HAVING THE PROBLEM? Almost every problem has an upside. For example, if your shop is too small, the advantages might be a low rent, a cosy feel that customers like and no room for slow-selling stock, and each of these could become part of a solution. Write five advantages of your problem, one in each box.</source>
        <translation>WAS HAT ES FÜR VORTEILE, DAS PROBLEM ZU HABEN? Fast jedes Problem hat eine gute Seite. Ist dein Laden zum Beispiel zu klein, könnten die Vorteile eine niedrige Miete sein, eine gemütliche Atmosphäre, die Kunden mögen, und kein Platz für Ladenhüter, und jeder davon könnte Teil einer Lösung werden. Schreib fünf Vorteile deines Problems auf, einen in jedes Feld.</translation>
    </message>
    <message>
        <source>You are ALONE ON MARS with only the LIMITED RESOURCES of your landing craft: a few tools, some food, a radio that barely works. How WOULD YOU SOLVE THE PROBLEM there? Write five answers.</source>
        <translation>Du bist ALLEIN AUF DEM MARS, nur mit den KNAPPEN MITTELN deiner Landefähre: ein paar Werkzeuge, etwas Proviant, ein Funkgerät, das kaum funktioniert. Wie WÜRDEST DU DAS PROBLEM dort LÖSEN? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>How would you solve the problem if it surfaced when you were alone:</source>
        <translation>Wie würdest du das Problem lösen, wenn du damit allein wärst:</translation>
    </message>
    <message>
        <source>On Venus:</source>
        <translation>Auf der Venus:</translation>
    </message>
    <message>
        <source>In the wild west 200 years ago:</source>
        <translation>Im Wilden Westen vor 200 Jahren:</translation>
    </message>
    <message>
        <source>On a sheep farm in India:</source>
        <translation>Auf einer Schaffarm in Indien:</translation>
    </message>
    <message>
        <source>In the White House:</source>
        <translation>Im Weißen Haus:</translation>
    </message>
    <message>
        <source>Being attacked by pirates on the sea:</source>
        <translation>Von Piraten auf hoher See angegriffen:</translation>
    </message>
    <message>
        <source>What COLOUR IS YOUR PROBLEM, and why is it that colour? Decide, but do not write it down. Then find five ways to make it a WARMER COLOUR. In each box write one way and what that change would mean for the problem itself.</source>
        <translation>Welche FARBE HAT DEIN PROBLEM, und warum gerade diese? Leg dich fest, aber schreib sie nicht auf. Finde dann fünf Wege, ihm eine WÄRMERE FARBE zu geben. Schreib in jedes Feld einen Weg und was diese Änderung für das Problem selbst bedeuten würde.</translation>
    </message>
    <message>
        <source>EXPLAIN THE PROBLEM GENTLY TO FIVE CHILDREN YOU KNOW, with a parent&apos;s agreement and in words they understand, and ASK EACH ONE FOR A SOLUTION. Listen without correcting them. Write each child&apos;s solution in a box of its own. If you cannot ask them now, write five solutions you think a child would give, and come back to them after you have asked.</source>
        <translation>ERKLÄRE DAS PROBLEM BEHUTSAM FÜNF KINDERN, DIE DU KENNST, mit dem Einverständnis der Eltern und in Worten, die sie verstehen, und FRAG JEDES NACH EINER LÖSUNG. Hör zu, ohne sie zu korrigieren. Schreib die Lösung jedes Kindes in ein eigenes Feld. Kannst du sie jetzt nicht fragen, schreib fünf Lösungen auf, die ein Kind wohl vorschlagen würde, und komm darauf zurück, wenn du gefragt hast.</translation>
    </message>
    <message>
        <source>ASK FIVE RETIRED PEOPLE how they would solve your problem: they have a lifetime of experience and the time to think it over. Write down the solution each one gives you, one in each box. If you cannot ask them now, write the five solutions you think they would give, and come back to them.</source>
        <translation>FRAG FÜNF MENSCHEN IM RUHESTAND, wie sie dein Problem lösen würden. Ihnen fehlt es weder an Lebenserfahrung noch an Zeit zum Nachdenken. Schreib die Lösung jeder Person auf, eine in jedes Feld. Kannst du sie jetzt nicht fragen, schreib die fünf Lösungen auf, die sie wohl vorschlagen würden, und komm später darauf zurück.</translation>
    </message>
    <message>
        <source>Imagine your problem has the attributes below. How could you change the:</source>
        <translation>Stell dir vor, dein Problem hat diese Eigenschaften. Wie könntest du Folgendes ändern:</translation>
    </message>
    <message>
        <source>Colour of your problem:</source>
        <translation>Farbe deines Problems:</translation>
    </message>
    <message>
        <source>Texture of your problem:</source>
        <translation>Textur deines Problems:</translation>
    </message>
    <message>
        <source>Smell of your problem:</source>
        <translation>Geruch deines Problems:</translation>
    </message>
    <message>
        <source>Sound of your problem:</source>
        <translation>Klang deines Problems:</translation>
    </message>
    <message>
        <source>Visual appearance of your problem:</source>
        <translation>Aussehen deines Problems:</translation>
    </message>
    <message>
        <source>Who are your COMPETITORS IN THE WIDEST SENSE? Not only the firms that sell what you sell, but anything that competes for the same money, time or attention: a cinema competes with restaurants, television and an early night. If your problem is a personal one, ask what competes with your goal for your time and attention. Write five such competitors, and after each one HOW THEY ARE BETTER THAN YOU.</source>
        <translation>Wer ist deine KONKURRENZ IM WEITESTEN SINN? Nicht nur Firmen, die dasselbe verkaufen wie du, sondern alles, was um dasselbe Geld, dieselbe Zeit oder Aufmerksamkeit buhlt: Ein Kino konkurriert mit Restaurants, dem Fernsehen und dem frühen Zubettgehen. Ist dein Problem persönlicher Art, frag dich, was deinem Ziel deine Zeit und Aufmerksamkeit streitig macht. Schreib fünf solche Konkurrenten auf und hinter jeden, WORIN ER BESSER IST ALS DU.</translation>
    </message>
    <message>
        <source>Write five NEEDS, each in the form &apos;I NEED TO ...&apos;, and THINK BROADLY about each one. For example, a firm that makes drills might write &apos;I NEED TO SELL MORE DRILLS&apos;, more broadly &apos;I NEED TO HELP PEOPLE MAKE HOLES&apos;, and more broadly still &apos;I NEED TO HELP PEOPLE HANG PICTURES&apos;. A personal need widens in the same way. Write five answers.</source>
        <translation>Schreib fünf BEDÜRFNISSE auf, jedes in der Form „ICH MUSS …“, und FASS jedes MÖGLICHST WEIT. Ein Bohrerhersteller könnte etwa schreiben „ICH MUSS MEHR BOHRER VERKAUFEN“, weiter gefasst „ICH MUSS LEUTEN HELFEN, LÖCHER ZU BOHREN“ und noch weiter „ICH MUSS LEUTEN HELFEN, BILDER AUFZUHÄNGEN“. Ein persönliches Bedürfnis lässt sich genauso ausweiten. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>WHAT BUSINESS ARE YOU REALLY IN? Answer broadly. For example, a railway company is not only in the railway business but in the business of moving people and goods, and a maker of face creams sells not only creams but hope. Write five broad answers, each beginning &apos;WE ARE REALLY IN THE BUSINESS OF ...&apos;, or, if your problem is a personal one, &apos;I AM REALLY IN THE BUSINESS OF ...&apos;.</source>
        <translation>WAS IST EIGENTLICH DEIN GESCHÄFT? Antworte weit gefasst. Eine Bahngesellschaft etwa betreibt nicht nur Züge, ihr Geschäft ist es, Menschen und Güter zu bewegen, und ein Hersteller von Gesichtscremes verkauft nicht nur Cremes, sondern Hoffnung. Schreib fünf weit gefasste Antworten, jede beginnend mit „UNSER EIGENTLICHES GESCHÄFT IST …“ oder, wenn dein Problem persönlicher Art ist, „MEIN EIGENTLICHES GESCHÄFT IST …“.</translation>
    </message>
    <message>
        <source>Pick one of your COMPETITORS, or, if your problem is a personal one, someone who does well what you want to do, and list the COMPETENCES they have that you could TAKE OVER. For example, a small bakery might notice that the supermarket next door is good at opening early, at loyalty cards and at clear price labels, and take over all three. Write five competences you could adopt, and after each one how you would go about it.</source>
        <translation>Wähl einen deiner KONKURRENTEN oder, wenn dein Problem persönlicher Art ist, jemanden, der gut kann, was du tun willst, und liste die KOMPETENZEN auf, die du ÜBERNEHMEN könntest. Eine kleine Bäckerei merkt vielleicht, dass der Supermarkt nebenan früh öffnet, Kundenkarten hat und klare Preisschilder, und übernimmt alle drei. Schreib fünf Kompetenzen auf, die du übernehmen könntest, und hinter jede, wie du dabei vorgehen würdest.</translation>
    </message>
    <message>
        <source>Pick a CHARACTER from the window that appears. Imagine THE WORLD IT LIVES IN: its home, its friends, its rules, its troubles. How IS YOUR PROBLEM SOLVED IN THAT WORLD? Write five answers.</source>
        <translation>Wähl eine FIGUR aus dem Fenster, das sich öffnet. Stell dir DIE WELT vor, IN DER SIE LEBT: ihr Zuhause, ihre Freunde, ihre Regeln, ihre Sorgen. Wie WIRD DEIN PROBLEM IN DIESER WELT GELÖST? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>CLOSE YOUR EYES AND TOUCH AN OBJECT near you without looking at it. Feel its shape, texture and temperature. Write five ASSOCIATIONS the touch brings, and USE EACH ONE AS A SOLUTION to your problem.</source>
        <translation>SCHLIESS DIE AUGEN UND BERÜHRE EINEN GEGENSTAND in deiner Nähe, ohne hinzusehen. Ertaste Form, Oberfläche und Temperatur. Schreib fünf ASSOZIATIONEN auf, die die Berührung weckt, und MACH AUS JEDER EINE LÖSUNG für dein Problem.</translation>
    </message>
    <message>
        <source>Imagine SOMEONE CLEVERER THAN YOU who is set on THWARTING YOUR PLANS and can foresee every move you might make. How could you STAY TWO STEPS AHEAD of them and still solve the problem? Write five answers.</source>
        <translation>Stell dir JEMANDEN KLÜGEREN ALS DICH vor, der DEINE PLÄNE unbedingt DURCHKREUZEN will und jeden deiner Züge vorhersieht. Wie bleibst du ihm ZWEI SCHRITTE VORAUS und löst das Problem trotzdem? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Imagine an ADVERSARY cleverer than you, out to THWART YOUR PLANS: a rival firm, a jealous colleague, a hacker, a regulator, a journalist. NAME THE KIND OF ADVERSARY, then say how you would STAY TWO STEPS AHEAD of it and still solve the problem. Write five answers, a different adversary in each box.</source>
        <translation>Stell dir einen GEGNER vor, klüger als du, der DEINE PLÄNE DURCHKREUZEN will: eine Konkurrenzfirma, ein neidischer Kollege, ein Hacker, eine Behörde, ein Journalist. BENENNE DIE ART DES GEGNERS und sag, wie du ihm ZWEI SCHRITTE VORAUS bleibst und das Problem trotzdem löst. Schreib fünf Antworten, in jedes Feld einen anderen Gegner.</translation>
    </message>
    <message>
        <source>Imagine a FILM HERO UP AGAINST YOUR PROBLEM: a spy, a detective, an action star, a wizard. Write five SOLUTIONS that hero would come up with, or take FIVE FILMS WITH FIVE HEROES and write how each one would solve it. Write five answers.</source>
        <translation>Stell dir einen FILMHELDEN IM KAMPF GEGEN DEIN PROBLEM vor: Spion, Detektivin, Actionstar, Zauberer. Schreib fünf LÖSUNGEN, auf die dieser Held käme, oder nimm FÜNF FILME MIT FÜNF HELDEN und schreib, wie jeder es lösen würde. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>You are WRITING A FILM whose hero faces your problem. Write five COMPELLING SCENARIOS for the story: how the hero meets the problem, the twists along the way and how it ends. Write one scenario in each box.</source>
        <translation>Du SCHREIBST EIN DREHBUCH, dessen Held vor deinem Problem steht. Schreib fünf PACKENDE SZENARIEN für die Geschichte: wie der Held auf das Problem trifft, welche Wendungen folgen und wie es ausgeht. Schreib in jedes Feld ein Szenario.</translation>
    </message>
    <message>
        <source>Write five SILLY, IMPRACTICAL SOLUTIONS to your problem. Then look at each one again and say HOW IT COULD BE MADE TO WORK after all. Write five answers.</source>
        <translation>Schreib fünf ALBERNE, UNPRAKTISCHE LÖSUNGEN für dein Problem. Sieh dir dann jede noch einmal an und sag, WIE SIE DOCH FUNKTIONIEREN KÖNNTE. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>In a well-known film the hero RELIVES THE SAME DAY over and over, and uses the time to LEARN NEW SKILLS - the piano, ice sculpture, poetry - until he gets the day right. Imagine you could do the same. What would you learn, and HOW WOULD YOU APPROACH THE PROBLEM? Write five answers.</source>
        <translation>In einem bekannten Film ERLEBT der Held IMMER WIEDER DENSELBEN TAG und nutzt die Zeit, um NEUES ZU LERNEN – Klavier, Eisskulpturen, Gedichte –, bis ihm der Tag gelingt. Stell dir vor, du könntest das auch. Was würdest du lernen, und WIE WÜRDEST DU DAS PROBLEM ANGEHEN? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of five UNBREAKABLE TABOOS in your field or in society: things that are simply not done. What would happen if you BROKE EACH ONE, and how WOULD BREAKING IT SOLVE THE PROBLEM? Write five answers.</source>
        <translation>Denk an fünf EISERNE TABUS in deinem Bereich oder in der Gesellschaft: Dinge, die man einfach nicht tut. Was würde passieren, wenn du JEDES DAVON BRICHST, und wie WÜRDE DER TABUBRUCH DAS PROBLEM LÖSEN? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Imagine you are a BIG COMPANY, or even THE WORLD LEADER in your field. How does the problem LOOK DIFFERENT from there, and HOW WOULD YOU SOLVE IT with all that power and money behind you? Write five answers.</source>
        <translation>Stell dir vor, du bist ein GROSSKONZERN oder sogar DER WELTMARKTFÜHRER in deinem Bereich. Wie SIEHT das Problem von dort ANDERS AUS, und WIE WÜRDEST DU ES LÖSEN, mit all der Macht und dem Geld im Rücken? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Imagine you are a SMALL COMPANY OF FIVE PEOPLE and EACH MEMBER SOLVES ONE PART of the problem. Write the FIVE TASKS and the TIME each one will take, one task in each box, in the form &apos;TASK - TIME&apos;.</source>
        <translation>Stell dir vor, du bist eine KLEINE FIRMA MIT FÜNF LEUTEN, und JEDES MITGLIED LÖST EINEN TEIL des Problems. Schreib die FÜNF AUFGABEN und die ZEIT, die jede braucht, eine Aufgabe in jedes Feld, in der Form „AUFGABE – ZEIT“.</translation>
    </message>
    <message>
        <source>Write five THINGS THE HEAD OF YOUR COMPANY IS DOING WRONG, and after each one how it could be CORRECTED. If you have no company, take whoever leads a team, club or household you belong to. Be honest: nobody needs to read this but you.</source>
        <translation>Schreib fünf DINGE auf, DIE DIE LEITUNG DEINER FIRMA FALSCH MACHT, und hinter jedes, wie man es KORRIGIEREN könnte. Hast du keine Firma, nimm die Leitung eines Teams, Vereins oder Haushalts, dem du angehörst. Sei ehrlich: Das muss außer dir niemand lesen.</translation>
    </message>
    <message>
        <source>Imagine your problem is THE BASIS OF A NEW START-UP BUSINESS that has to EARN REAL MONEY. What would the business sell, to whom and how? If your problem is a personal one, imagine a business that solves it for people like you. Write five business ideas built on the problem, one in each box.</source>
        <translation>Stell dir vor, dein Problem ist DIE GRUNDLAGE EINES NEUEN START-UPS, das ECHTES GELD VERDIENEN muss. Was würde es verkaufen, an wen und wie? Ist dein Problem persönlicher Art, stell dir eine Firma vor, die es für Menschen wie dich löst. Schreib fünf Geschäftsideen, die auf dem Problem aufbauen, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>What FUNDAMENTAL LAWS OF PHYSICS keep you from a solution? Here they stand for your ASSUMPTIONS AND BARRIERS: the things you treat as fixed and unchangeable. Write five such laws, and after each one HOW YOU COULD OVERCOME IT.</source>
        <translation>Welche GRUNDGESETZE DER PHYSIK halten dich von einer Lösung ab? Hier stehen sie für deine ANNAHMEN UND BARRIEREN: die Dinge, die du für fest und unveränderlich hältst. Schreib fünf solche Gesetze auf und hinter jedes, WIE DU ES ÜBERWINDEN KÖNNTEST.</translation>
    </message>
    <message>
        <source>Imagine the solution in an IDEAL WORLD. Write five BENEFITS it would bring, and after each one WHAT WOULD MAKE IT REAL, here and now. Write five answers.</source>
        <translation>Stell dir die Lösung in einer IDEALEN WELT vor. Schreib fünf VORTEILE, die sie brächte, und hinter jeden, WAS IHN WAHR WERDEN LIESSE, hier und jetzt. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Picture the solution in an IDEAL WORLD and describe its FEATURES: what it has, what it does, what it looks like. Write five features, each followed by WHAT WOULD MAKE IT REAL. Write one in each box.</source>
        <translation>Stell dir die Lösung in einer IDEALEN WELT vor und beschreib ihre MERKMALE: was sie hat, was sie tut, wie sie aussieht. Schreib fünf Merkmale auf und hinter jedes, WAS ES WAHR WERDEN LIESSE. Schreib eins in jedes Feld.</translation>
    </message>
    <message>
        <source>Pick ONE ATTRIBUTE of your IDEAL SOLUTION and write FIVE ATTRIBUTES OF THAT ATTRIBUTE. For example, if you are writing a screenplay and one attribute of the ideal script is suspense, the attributes of suspense might be &apos;A TICKING CLOCK&apos;, &apos;A SECRET THE AUDIENCE KNOWS&apos;, &apos;A HERO IN DANGER&apos;, &apos;SILENCE&apos; and &apos;DELAY&apos;. Each one may show you a way to improve the solution. Write five answers.</source>
        <translation>Wähl EINE EIGENSCHAFT deiner IDEALEN LÖSUNG und schreib FÜNF EIGENSCHAFTEN DIESER EIGENSCHAFT auf. Schreibst du etwa ein Drehbuch und ist Spannung eine Eigenschaft des idealen Drehbuchs, könnten die Eigenschaften der Spannung sein: „EINE TICKENDE UHR“, „EIN GEHEIMNIS, DAS DAS PUBLIKUM KENNT“, „EIN HELD IN GEFAHR“, „STILLE“ und „VERZÖGERUNG“. Jede kann dir einen Weg zeigen, die Lösung zu verbessern. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of five PEOPLE YOU INTENSELY DISLIKED. For each one write, in a few words, HOW THE CONFLICT BETWEEN YOU COULD HAVE BEEN RESOLVED, one person in each box (initials will do); if a memory still hurts, choose another. Then ask of each resolution how the same way out could help to solve your problem.</source>
        <translation>Denk an fünf MENSCHEN, DIE DU ÜBERHAUPT NICHT LEIDEN KONNTEST. Schreib zu jedem in wenigen Worten, WIE SICH DER KONFLIKT ZWISCHEN EUCH HÄTTE LÖSEN LASSEN, eine Person in jedes Feld (Initialen genügen); tut eine Erinnerung noch weh, nimm eine andere. Frag dich dann bei jeder Lösung, wie derselbe Ausweg dir bei deinem Problem helfen könnte.</translation>
    </message>
    <message>
        <source>Think of five CLOSE RELATIONSHIPS, past or present: partners, friends, colleagues. For each one write in a few words WHAT MADE IT WORK, or what would have made it work, one in each box; if a memory still hurts, choose another. Then ask what each answer tells you about your problem.</source>
        <translation>Denk an fünf ENGE BEZIEHUNGEN, frühere oder heutige: Partner, Freunde, Kollegen. Schreib zu jeder in wenigen Worten, WAS SIE GETRAGEN HAT oder was sie hätte tragen können, eine in jedes Feld; tut eine Erinnerung noch weh, nimm eine andere. Frag dich dann, was jede Antwort über dein Problem verrät.</translation>
    </message>
    <message>
        <source>Choose an ANIMAL, pick ONE OF ITS ATTRIBUTES and write FIVE ATTRIBUTES OF THAT ATTRIBUTE. For example, a cheetah is fast, and its speed is &apos;SUDDEN&apos;, &apos;SHORT-LIVED&apos;, &apos;SILENT&apos;, &apos;EFFORTLESS&apos; and &apos;HUNGRY&apos;. Each of these may suggest something for your problem: a sudden launch, an offer that runs for a day, a quiet approach. Write five answers.</source>
        <translation>Wähl ein TIER, nimm EINE SEINER EIGENSCHAFTEN und schreib FÜNF EIGENSCHAFTEN DIESER EIGENSCHAFT auf. Ein Gepard etwa ist schnell, und seine Schnelligkeit ist „PLÖTZLICH“, „KURZ“, „LAUTLOS“, „MÜHELOS“ und „HUNGRIG“. Jede davon kann dich auf etwas für dein Problem bringen: einen Überraschungsstart, ein Angebot nur für einen Tag, ein leises Vorgehen. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Find an ANALOGY TO YOUR PROBLEM IN NATURE: ants carrying food home, a tree riding out a storm, birds flying south for the winter. HOW WOULD NATURE SOLVE IT? Write five answers, each in the form &apos;IN NATURE ..., SO I COULD ...&apos;.</source>
        <translation>Finde eine ANALOGIE ZU DEINEM PROBLEM IN DER NATUR: Ameisen, die Futter heimtragen, ein Baum, der dem Sturm trotzt, Zugvögel auf dem Weg nach Süden. WIE WÜRDE DIE NATUR ES LÖSEN? Schreib fünf Antworten, jede in der Form „IN DER NATUR …, ALSO KÖNNTE ICH …“.</translation>
    </message>
    <message>
        <source>Find five ANALOGIES IN NATURE for your problem, and JUMP BETWEEN ENVIRONMENTS as you go: from the ocean to the desert, from the jungle to the Arctic, from a garden to the inside of the human body. Write one analogy and the solution it suggests in each box.</source>
        <translation>Finde fünf ANALOGIEN IN DER NATUR für dein Problem und SPRING dabei ZWISCHEN LEBENSRÄUMEN: vom Meer in die Wüste, vom Dschungel in die Arktis, vom Garten ins Innere des menschlichen Körpers. Schreib in jedes Feld eine Analogie und die Lösung, die sie nahelegt.</translation>
    </message>
    <message>
        <source>Find five ANALOGIES IN NATURE for your problem, and JUMP BETWEEN ENVIRONMENTS as you go: from the ocean to the desert, from the jungle to the Arctic, from a garden to the inside of the human body. Write one analogy and the solutions it suggests in each box.</source>
        <translation>Finde fünf ANALOGIEN IN DER NATUR für dein Problem und SPRING dabei ZWISCHEN LEBENSRÄUMEN: vom Meer in die Wüste, vom Dschungel in die Arktis, vom Garten ins Innere des menschlichen Körpers. Schreib in jedes Feld eine Analogie und die Lösungen, die sie nahelegt.</translation>
    </message>
    <message>
        <source>Think back to a PLEASANT ENVIRONMENT you were once in: a beach, a garden, a mountain hut, your grandmother&apos;s kitchen. Picture it clearly. Write five ASSOCIATIONS it brings, and LINK EACH ONE TO THE SOLUTION.</source>
        <translation>Denk an eine ANGENEHME UMGEBUNG, in der du einmal warst: ein Strand, ein Garten, eine Berghütte, Omas Küche. Stell sie dir deutlich vor. Schreib fünf ASSOZIATIONEN auf, die sie weckt, und VERBINDE JEDE MIT DER LÖSUNG.</translation>
    </message>
    <message>
        <source>CHOOSE AN ENVIRONMENT that catches your eye and imagine yourself inside it. Write five ASSOCIATIONS it brings, and LINK EACH ONE TO THE SOLUTION of your problem. Write five answers.</source>
        <translation>WÄHL EINE LANDSCHAFT, die dir ins Auge fällt, und stell dir vor, du bist mittendrin. Schreib fünf ASSOZIATIONEN auf, die sie weckt, und VERBINDE JEDE MIT DER LÖSUNG deines Problems. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of a SUCCESSFUL PRODUCT OR SERVICE you admire, in any field. Write five of its POSITIVE ATTRIBUTES and TRANSFER EACH ONE TO YOURS: how could your own product or service take it on?</source>
        <translation>Denk an ein ERFOLGREICHES PRODUKT ODER ANGEBOT, das du bewunderst, egal woher. Schreib fünf seiner POSITIVEN EIGENSCHAFTEN auf und ÜBERTRAG JEDE AUF DEINS: Wie könnte dein Produkt oder Angebot sie übernehmen?</translation>
    </message>
    <message>
        <source>Choose a PICTURE from the window that pops up. Write five POSITIVE EMOTIONS it stirs in you, and TRANSFER EACH ONE TO YOUR PRODUCT OR PROBLEM. Write five answers.</source>
        <translation>Wähl ein BILD aus dem Fenster, das sich öffnet. Schreib fünf POSITIVE GEFÜHLE auf, die es in dir weckt, und ÜBERTRAG JEDES AUF DEIN PRODUKT ODER PROBLEM. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Choose an ENVIRONMENT from the window that appears. Write five POSITIVE EMOTIONS it gives you, and TRANSFER EACH EMOTION to your product or problem. Write one in each box.</source>
        <translation>Wähl eine LANDSCHAFT aus dem Fenster, das sich öffnet. Schreib fünf POSITIVE GEFÜHLE auf, die sie dir gibt, und ÜBERTRAG JEDES GEFÜHL auf dein Produkt oder Problem. Schreib eins in jedes Feld.</translation>
    </message>
    <message>
        <source>Pick an IMAGE from the window that pops up and look at it closely. What POSITIVE EMOTIONS does it bring out in you? Write five, and TRANSFER EACH ONE to your product or problem.</source>
        <translation>Wähl ein BILD aus dem Fenster, das sich öffnet, und sieh es dir genau an. Welche POSITIVEN GEFÜHLE weckt es in dir? Schreib fünf auf und ÜBERTRAG JEDES auf dein Produkt oder Problem.</translation>
    </message>
    <message>
        <source>Choose a WORD from the window that appears. Write five CONCEPTS THAT COME TO MIND when you read it, and TRANSFER EACH CONCEPT to your problem as a solution. Write five answers.</source>
        <translation>Wähl ein WORT aus dem Fenster, das sich öffnet. Schreib fünf BEGRIFFE auf, DIE DIR beim Lesen EINFALLEN, und ÜBERTRAG JEDEN BEGRIFF als Lösung auf dein Problem. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Pick TWO WORDS from the window that pops up. Write five CONCEPTS THAT LINK THEM, and TRANSFER EACH CONCEPT to your problem as a solution. Write five answers.</source>
        <translation>Wähl ZWEI WÖRTER aus dem Fenster, das sich öffnet. Schreib fünf BEGRIFFE auf, DIE SIE VERBINDEN, und ÜBERTRAG JEDEN BEGRIFF als Lösung auf dein Problem. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Choose a WORD from the window that appears and write five NEW WORDS IT BRINGS TO MIND. TRANSFER EACH NEW WORD to your problem as a solution. Write one in each box.</source>
        <translation>Wähl ein WORT aus dem Fenster, das sich öffnet, und schreib fünf NEUE WÖRTER auf, DIE DIR EINFALLEN. ÜBERTRAG JEDES NEUE WORT als Lösung auf dein Problem. Schreib eins in jedes Feld.</translation>
    </message>
    <message>
        <source>Think back to the last time you went SHOPPING. Write five ITEMS YOU BOUGHT and WHY you bought each one. Then APPLY THOSE BUYING REASONS TO YOUR PROBLEM: how could the solution give people the same reasons to say yes? Write five answers.</source>
        <translation>Denk an deinen letzten EINKAUF. Schreib fünf DINGE auf, DIE DU GEKAUFT HAST, und jeweils WARUM. ÜBERTRAG DANN DIESE KAUFGRÜNDE AUF DEIN PROBLEM: Wie könnte die Lösung Menschen dieselben Gründe geben, Ja zu sagen? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of five PURCHASES you have made recently and the REASON for each. Then pick ONE WORD from the screen that appears and LINK EACH PURCHASE AND ITS REASON TO THAT WORD and to your problem. In each box write the purchase and the idea the link gives. For example, you bought running shoes &apos;TO GET FIT&apos; and the word is &apos;BALLOON&apos;: a balloon rises when it is lighter, so the box might read &apos;RUNNING SHOES - CUT THE PLAN&apos;S DEAD WEIGHT&apos;.</source>
        <translation>Denk an fünf KÄUFE, die du kürzlich getätigt hast, und den GRUND für jeden. Wähl dann EIN WORT aus dem Fenster, das sich öffnet, und VERBINDE JEDEN KAUF UND SEINEN GRUND MIT DIESEM WORT und mit deinem Problem. Schreib in jedes Feld den Kauf und die Idee, die die Verbindung ergibt. Beispiel: Du hast Laufschuhe gekauft, „UM FIT ZU WERDEN“, und das Wort ist „BALLON“: Ein Ballon steigt, wenn er leichter wird, also könnte im Feld stehen „LAUFSCHUHE – BALLAST AUS DEM PLAN WERFEN“.</translation>
    </message>
    <message>
        <source>Work in TWO GROUPS, or alone against yourself, and take turns to INVENT SOMETHING MORE EXTREME than the other side&apos;s last invention: a car that flies, a car that flies to the moon, a car that is also a house on the moon. Keep OUTDOING EACH OTHER for a few rounds, then NARROW THE INVENTIONS DOWN TO YOUR PROBLEM. Write five answers.</source>
        <translation>Arbeite in ZWEI GRUPPEN oder allein gegen dich selbst und ERFINDE abwechselnd ETWAS NOCH EXTREMERES als die letzte Erfindung der Gegenseite: ein Auto, das fliegt, ein Auto, das zum Mond fliegt, ein Auto, das zugleich ein Haus auf dem Mond ist. ÜBERBIETE DIE GEGENSEITE ein paar Runden lang, dann GRENZ DIE ERFINDUNGEN AUF DEIN PROBLEM EIN. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>TRANSLATE YOUR PROBLEM, leaving out anything confidential, with an ONLINE TRANSLATION SITE into a distant language, such as Japanese, Finnish or Swahili, and then back into English. Look at how the meaning has been DISTORTED, and write five SOLUTIONS that the distorted version suggests.</source>
        <translation>ÜBERSETZE DEIN PROBLEM ohne Vertrauliches mit einer ONLINE-ÜBERSETZUNGSSEITE in eine ferne Sprache, etwa Japanisch, Finnisch oder Suaheli, und dann zurück ins Deutsche. Sieh dir an, wie der Sinn VERZERRT wurde, und schreib fünf LÖSUNGEN, die die verzerrte Fassung nahelegt.</translation>
    </message>
    <message>
        <source>Imagine you are at a DINNER PARTY. To IMPRESS the other guests, AGGRANDISE YOUR PROBLEM: make it sound enormous, dangerous and terribly important. Then tell them HOW YOU OVERCAME IT. Write five versions of the story, one in each box.</source>
        <translation>Stell dir vor, du bist bei einer DINNERPARTY. Um die anderen Gäste zu BEEINDRUCKEN, BAUSCH DEIN PROBLEM AUF: Lass es riesig, gefährlich und furchtbar wichtig klingen. Erzähl dann, WIE DU ES BEWÄLTIGT HAST. Schreib fünf Fassungen der Geschichte, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Imagine you are at a DINNER PARTY and ARROGANTLY BELITTLE THE PROBLEM: it was nothing, anyone could have done it, you sorted it out before breakfast. Tell the guests HOW YOU RESOLVED IT. Write five answers.</source>
        <translation>Stell dir vor, du bist bei einer DINNERPARTY und SPIELST DAS PROBLEM ÜBERHEBLICH HERUNTER: Es war nichts, das hätte jeder gekonnt, du hast es vor dem Frühstück erledigt. Erzähl den Gästen, WIE DU ES GELÖST HAST. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Pick five WORDS from the window that appears and turn them into the OBSTACLES OF A STORY in which a hero sets out to solve your problem. Then write five NEW THOUGHTS ON THE SOLUTION that the story gives you. For example, &apos;WEATHER&apos;, &apos;BALLOON&apos;, &apos;ESPIONAGE&apos;, &apos;KALEIDOSCOPE&apos; and &apos;X-RAY&apos; might become a storm, a balloon that will not rise, a spy in the team, a map that keeps changing and a guard who sees through everything; the spy might make you think of what your rivals already know about you. Write five answers.</source>
        <translation>Wähl fünf WÖRTER aus dem Fenster, das sich öffnet, als HINDERNISSE EINER GESCHICHTE, in der ein Held dein Problem lösen will. Schreib dann fünf NEUE GEDANKEN ZUR LÖSUNG auf, die sie dir gibt. Aus „WETTER“, „BALLON“, „SPIONAGE“, „KALEIDOSKOP“ und „RÖNTGEN“ werden etwa ein Sturm, ein Ballon, der nicht steigt, ein Spion im Team, eine Karte, die sich ständig ändert, und ein Wächter, der alles durchschaut; der Spion lässt dich fragen, was die Konkurrenz schon über dich weiß. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Imagine you LIVE IN ONE OF THE ENVIRONMENTS in the window that pops up. Choose one and settle in: who are your neighbours, what do you have to hand, what is hard? HOW WOULD YOU SOLVE THE PROBLEM THERE? Write five answers.</source>
        <translation>Stell dir vor, du LEBST IN EINER DER LANDSCHAFTEN aus dem Fenster, das sich öffnet. Wähl eine und richte dich ein: Wer sind deine Nachbarn, was hast du zur Hand, was ist schwer? WIE WÜRDEST DU DAS PROBLEM DORT LÖSEN? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Write five ASSUMPTIONS you are making about the problem and REVERSE EACH ONE. For example, &apos;CUSTOMERS MUST COME TO US&apos; reverses to &apos;WE GO TO THE CUSTOMERS&apos;, and &apos;THE PRODUCT MUST LAST&apos; to &apos;THE PRODUCT IS MEANT TO BE THROWN AWAY&apos;, and each reversal opens up new solutions. In each box write the REVERSED ASSUMPTION and the idea it gives you, as &apos;REVERSE - IDEA&apos;.</source>
        <translation>Schreib fünf ANNAHMEN auf, die du über das Problem triffst, und KEHR JEDE UM. So wird aus „DIE KUNDEN MÜSSEN ZU UNS KOMMEN“ „WIR GEHEN ZU DEN KUNDEN“ und aus „DAS PRODUKT MUSS LANGE HALTEN“ „DAS PRODUKT IST ZUM WEGWERFEN GEDACHT“, und jede Umkehrung eröffnet neue Lösungen. Schreib in jedes Feld die UMGEKEHRTE ANNAHME und die Idee, die sie dir gibt, als „UMKEHRUNG – IDEE“.</translation>
    </message>
    <message>
        <source>WHO does the solution matter to? Think of everyone it touches - customers, staff, family, suppliers, neighbours - and WHAT THEY EXPECT from it. Write five answers, each followed by the solution it triggers.</source>
        <translation>WEM ist die Lösung wichtig? Denk an alle, die sie betrifft – Kunden, Belegschaft, Familie, Lieferanten, Nachbarn –, und WAS SIE ERWARTEN. Schreib fünf Antworten und hinter jede die Lösung, die sie anstößt.</translation>
    </message>
    <message>
        <source>WHY does the solution matter? Think of what it would change, for you and for others. Write five answers, each followed by the solution it triggers.</source>
        <translation>WARUM ist die Lösung wichtig? Denk daran, was sie verändern würde, für dich und für andere. Schreib fünf Antworten und hinter jede die Lösung, die sie anstößt.</translation>
    </message>
    <message>
        <source>WHAT is the solution SUPPOSED TO DO? Think of the jobs it must get done and the results it must deliver. Write five answers, each followed by the solution it triggers.</source>
        <translation>WAS SOLL die Lösung LEISTEN? Denk an die Aufgaben, die sie erledigen, und die Ergebnisse, die sie liefern muss. Schreib fünf Antworten und hinter jede die Lösung, die sie anstößt.</translation>
    </message>
    <message>
        <source>WHERE does the solution APPLY? Think of places, markets, departments and situations. Write five answers, each followed by the solution it triggers.</source>
        <translation>WO GREIFT die Lösung? Denk an Orte, Märkte, Abteilungen und Situationen. Schreib fünf Antworten und hinter jede die Lösung, die sie anstößt.</translation>
    </message>
    <message>
        <source>WHEN is the solution NEEDED? Today, next month, in a particular season, at a certain moment in a customer&apos;s day? Write five answers, each followed by the solution it triggers.</source>
        <translation>WANN WIRD die Lösung GEBRAUCHT? Heute, nächsten Monat, in einer bestimmten Saison, zu einem bestimmten Zeitpunkt im Kundenalltag? Schreib fünf Antworten und hinter jede die Lösung, die sie anstößt.</translation>
    </message>
    <message>
        <source>HOW WILL THE SOLUTION BE IMPLEMENTED? Think about who will carry it out, the steps in their order, the tools and the money it needs, and what could get in its way. Write five answers, and after each one the solution it triggers.</source>
        <translation>WIE WIRD DIE LÖSUNG UMGESETZT? Denk daran, wer sie ausführt, welche Schritte in welcher Reihenfolge nötig sind, welche Werkzeuge und wie viel Geld sie braucht und was ihr im Weg stehen könnte. Schreib fünf Antworten und hinter jede die Lösung, die sie anstößt.</translation>
    </message>
    <message>
        <source>Go to the NEAREST BOOKSHOP and spend an hour BROWSING THE BOOKS ON YOUR TOPIC, and on the shelves next to it. Skim the contents pages, look at the pictures, read a paragraph here and there. You need not buy anything; just NOTE EVERY IDEA that comes to you while you browse. Then write the five best ideas, one in each box. If you cannot go now, write five subjects you will look for, and come back to them.</source>
        <translation>Geh in die NÄCHSTE BUCHHANDLUNG und STÖBERE eine Stunde lang IN DEN BÜCHERN ZU DEINEM THEMA und in den Regalen daneben. Überfliege Inhaltsverzeichnisse, sieh dir Bilder an, lies hier und da einen Absatz. Kaufen musst du nichts; NOTIER EINFACH JEDE IDEE, die dir beim Stöbern kommt. Schreib dann die fünf besten Ideen auf, eine in jedes Feld. Kannst du jetzt nicht hin, schreib fünf Themen auf, nach denen du suchen willst, und komm später darauf zurück.</translation>
    </message>
    <message>
        <source>CARRY A VOICE RECORDER, or your phone, WITH YOU FOR A WEEK, wherever you go: at work, in the car, in the shops, beside your bed. Every time an idea about the problem comes to you, however small or silly, RECORD IT at once. At the end of the week play the recordings back and write down the five best ideas. If you cannot do this now, write the five places or moments where you will listen for ideas, and come back to them.</source>
        <translation>TRAG EINE WOCHE LANG ein DIKTIERGERÄT oder dein Handy BEI DIR, wo immer du bist: bei der Arbeit, im Auto, beim Einkaufen, neben dem Bett. Jedes Mal, wenn dir eine Idee zum Problem kommt, egal wie klein oder albern, NIMM SIE SOFORT AUF. Hör dir am Ende der Woche die Aufnahmen an und schreib die fünf besten Ideen auf. Geht das jetzt nicht, schreib die fünf Orte oder Momente auf, an denen du auf Ideen achten willst, und komm später darauf zurück.</translation>
    </message>
    <message>
        <source>Think about PRICE, one price in each box. If your problem concerns a product or service, write five POSSIBLE PRICES for it, each with WHY IT IS VALID. If not, take in broad terms five prices you pay, for time, travel or peace of mind, each with how it COULD RISE OR FALL. For example, a cafe owner might write &apos;TWO POUNDS - AS CHEAP AS NEXT DOOR&apos; or &apos;FIVE POUNDS - WITH A SOFA AND A PAPER&apos;, and a busy student &apos;MY EVENINGS - FALL IF I READ ON THE TRAIN&apos;.</source>
        <translation>Denk an den PREIS, ein Preis in jedes Feld. Geht es um ein Produkt oder einen Dienst, schreib fünf MÖGLICHE PREISE dafür auf, jeweils mit dem GRUND, WARUM ER PASST. Sonst nimm im weiteren Sinn fünf Preise, die du zahlst, für Zeit, Wege oder Seelenruhe, und wie jeder STEIGEN ODER SINKEN KÖNNTE. Eine Cafébesitzerin schreibt etwa „ZWEI EURO – SO BILLIG WIE NEBENAN“ oder „FÜNF EURO – MIT SOFA UND ZEITUNG“, ein gestresster Student „MEINE ABENDE – WENIGER, WENN ICH IM ZUG LESE“.</translation>
    </message>
    <message>
        <source>Think of your FAVOURITE CONSUMER PRODUCT: a phone, a car, a pair of shoes, a kitchen gadget. Write five ways in which it shows QUALITY, and after each one RELATE IT BACK to your problem: how could the same kind of quality show in your solution? Write five answers.</source>
        <translation>Denk an dein LIEBLINGSPRODUKT aus dem Alltag: ein Handy, ein Auto, ein Paar Schuhe, ein Küchengerät. Schreib fünf Dinge auf, an denen sich seine QUALITÄT zeigt, und BEZIEH jedes ZURÜCK auf dein Problem: Wie könnte sich dieselbe Art von Qualität in deiner Lösung zeigen? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>What are the five things you EXCEL AT? They can be skills at work, hobbies, talents or habits that others admire. For each one, write how you could APPLY IT TO THE PROBLEM. Write one in each box.</source>
        <translation>Worin GLÄNZT du? Nenne fünf Dinge: Fähigkeiten im Beruf, Hobbys, Talente oder Gewohnheiten, die andere bewundern. Schreib zu jedem, wie du es AUF DAS PROBLEM ANWENDEN könntest. Eins in jedes Feld.</translation>
    </message>
    <message>
        <source>Imagine you are ORDERING A PIZZA BY PHONE OR APP. What do you expect of whoever takes the order: speed, politeness, getting it right, a good suggestion? Write five things you EXPECT OF THEM, and after each one how the same expectation could shape your solution.</source>
        <translation>Stell dir vor, du BESTELLST EINE PIZZA PER TELEFON ODER APP. Was erwartest du von der Bestellannahme: Tempo, Höflichkeit, dass alles stimmt, einen guten Tipp? Schreib fünf Dinge, die du VON IHR ERWARTEST, und dazu jeweils, wie dieselbe Erwartung deine Lösung prägen könnte.</translation>
    </message>
    <message>
        <source>Think of your FAVOURITE MAGAZINE, WEBSITE OR PROGRAMME. Call to mind how it looks or sounds, the people who make it and the way it speaks to you. Write five things that STRIKE YOU ABOUT IT, and beside each one how it could help you solve the problem.</source>
        <translation>Denk an deine LIEBLINGSZEITSCHRIFT, -WEBSITE ODER -SENDUNG. Ruf dir in Erinnerung, wie sie aussieht oder klingt, wer sie macht und wie sie dich anspricht. Schreib fünf Dinge, die dir AN IHR AUFFALLEN, und daneben jeweils, wie es dir helfen könnte, das Problem zu lösen.</translation>
    </message>
    <message>
        <source>Think back to A TIME YOU WERE IN LOVE; if a memory still hurts, choose another. Why did you fall for that person? Write five REASONS YOU FELL FOR THEM, and then ask how each of those reasons could become part of a solution. Write five answers.</source>
        <translation>Denk an EINE ZEIT, IN DER DU VERLIEBT WARST; tut eine Erinnerung noch weh, nimm eine andere. Warum gerade dieser Mensch? Schreib fünf GRÜNDE, WARUM ES DICH ERWISCHT HAT, und frag dich dann, wie jeder davon Teil einer Lösung werden könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Who is your FAVOURITE TELEVISION CHARACTER? Write five reasons why you ENJOY EVERY APPEARANCE they make, and after each one how the same quality could work for your problem.</source>
        <translation>Wer ist deine LIEBLINGSFIGUR IM FERNSEHEN? Schreib fünf Gründe, warum du JEDEN IHRER AUFTRITTE GENIESST, und dazu jeweils, wie dieselbe Eigenschaft bei deinem Problem wirken könnte.</translation>
    </message>
    <message>
        <source>Write five REASONS WHY PEOPLE WEAR GLASSES. Think beyond poor eyesight: fashion, protection, disguise, habit. Then relate each reason to your problem and see what solution it suggests. Write five answers.</source>
        <translation>Schreib fünf GRÜNDE, WARUM MENSCHEN BRILLEN TRAGEN. Denk über schlechte Augen hinaus: Mode, Schutz, Tarnung, Gewohnheit. Bezieh dann jeden Grund auf dein Problem: Welche Lösung legt er nahe? Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Look at the cartoons in the window that appears and QUICKLY PICK A CHARACTER, without thinking too hard about it. Why did you choose that one? Write five REASONS FOR YOUR CHOICE, and after each one what it suggests for your solution.</source>
        <translation>Sieh dir die Cartoons im Fenster an, das gleich erscheint, und WÄHL SCHNELL EINE FIGUR, ohne lange nachzudenken. Warum gerade diese? Schreib fünf GRÜNDE FÜR DEINE WAHL und dazu jeweils, was das für deine Lösung bedeutet.</translation>
    </message>
    <message>
        <source>QUICKLY PICK AN ENVIRONMENT in the window that pops up: go with the first one that catches your eye. Why that one? Write five REASONS FOR YOUR CHOICE, and think how each reason could lead you to a solution. Write five answers.</source>
        <translation>WÄHL SCHNELL EINE LANDSCHAFT im Fenster, das gleich aufgeht: Nimm die erste, die dir ins Auge fällt. Warum diese? Schreib fünf GRÜNDE FÜR DEINE WAHL und überleg, wie jeder Grund dich zu einer Lösung führen könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Quickly choose one of the environments in the window that appears and imagine A PERSON WHO LIVES THERE. Write five CHARACTERISTICS of that person - their habits, their work, their worries, their pleasures - and after each one how that person would approach your problem.</source>
        <translation>Wähl schnell eine der Landschaften im Fenster, das gleich erscheint, und stell dir EINEN MENSCHEN VOR, DER DORT LEBT. Schreib fünf EIGENSCHAFTEN dieses Menschen – Gewohnheiten, Arbeit, Sorgen, Freuden – und dazu jeweils, wie er dein Problem angehen würde.</translation>
    </message>
    <message>
        <source>Listen to your GUT INSTINCT. Without reasoning it through, what does it tell you the REAL PROBLEM is, and what does it say the REAL SOLUTION is? Write the first five answers that come to you, one in each box, and do not correct them.</source>
        <translation>Hör auf dein BAUCHGEFÜHL. Ohne lange zu überlegen: Was sagt es dir, was das EIGENTLICHE PROBLEM ist und was die EIGENTLICHE LÖSUNG? Schreib die ersten fünf Antworten, die dir kommen, eine in jedes Feld, und korrigier nichts.</translation>
    </message>
    <message>
        <source>Think of five RADICAL PATHS you could take: solutions that break completely with the way things are done now. For each one ask yourself: WOULD IT BE A LEAP, and IS THE RISK WORTH IT? Write each path followed by &apos;WORTH IT&apos; or &apos;NOT WORTH IT&apos;.</source>
        <translation>Denk dir fünf RADIKALE WEGE aus: Lösungen, die völlig mit dem bisherigen Vorgehen brechen. Frag dich bei jedem: WÄRE DAS EIN SPRUNG, und LOHNT SICH DAS RISIKO? Schreib jeden Weg auf und danach „LOHNT SICH“ oder „LOHNT SICH NICHT“.</translation>
    </message>
    <message>
        <source>WHERE DO YOU WANT TO GET TO? Name the destination, then write five QUICK WAYS OF GETTING THERE. After each way, note the one person who would most HELP OR HINDER you along it. Write five answers.</source>
        <translation>WO WILLST DU HIN? Nenne das Ziel und schreib dann fünf SCHNELLE WEGE DORTHIN. Notier zu jedem Weg den einen Menschen, der dich dabei am meisten FÖRDERN ODER BREMSEN würde. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Take a sheet of paper and TEAR IT INTO SIX PIECES. Keep them beside you, and whenever you are busy with something else - on the phone, watching television, waiting for the kettle - DOODLE on one of them without thinking, or doodle on all six now, a minute each. When all six are covered, lay them out together and look at them as one picture. Write five WORDS FOR THE WHOLE, and after each one what it suggests for your problem.</source>
        <translation>Nimm ein Blatt Papier und REISS ES IN SECHS STÜCKE. Leg sie neben dich, und wann immer du mit etwas anderem beschäftigt bist – beim Telefonieren, beim Fernsehen, während das Teewasser kocht –, KRITZLE gedankenlos auf eines davon, oder kritzle jetzt gleich je eine Minute auf alle sechs. Sind alle sechs voll, leg sie zusammen und betrachte sie als ein Bild. Schreib fünf WÖRTER FÜR DAS GANZE und dazu jeweils, was es für dein Problem nahelegt.</translation>
    </message>
    <message>
        <source>Make an INK BLOT: drop some ink, paint or coffee on a sheet of paper, fold it in half, press it and open it again. MEDITATE ON THE SHAPE for a few minutes: what do you see in it, and how does it make you feel? Then RELATE WHAT YOU SEE TO YOUR PROBLEM. Write five answers, one in each box.</source>
        <translation>Mach einen TINTENKLECKS: Tropf etwas Tinte, Farbe oder Kaffee auf ein Blatt, falte es in der Mitte, drück es zusammen und klapp es wieder auf. VERSENK DICH ein paar Minuten IN DIE FORM: Was siehst du darin, und wie fühlst du dich dabei? Dann BEZIEH DAS GESEHENE AUF DEIN PROBLEM. Schreib fünf Antworten, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Complete the sentence &apos;THE SOLUTION IS ...&apos; five times, each time with a different ending. Write quickly and do not stop to judge what comes out. Write five answers, one in each box.</source>
        <translation>Vervollständige den Satz „DIE LÖSUNG IST …“ fünfmal, jedes Mal anders. Schreib schnell und halte nicht an, um zu bewerten, was dabei herauskommt. Schreib fünf Antworten, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>WRITE WITHOUT STOPPING TO THINK. Take a pen and fill THREE PAGES with whatever comes into your head about the problem, never lifting the pen, never crossing out, never reading back. Then go through the pages and PICK OUT THE KEY WORDS, the ones that jump out at you. Write the five most important, one in each box, each with the idea it gives you.</source>
        <translation>SCHREIB, OHNE ZUM NACHDENKEN ANZUHALTEN. Nimm einen Stift und füll DREI SEITEN mit allem, was dir zum Problem in den Kopf kommt: Stift nie absetzen, nichts durchstreichen, nichts nachlesen. Geh die Seiten dann durch und SUCH DIE SCHLÜSSELWÖRTER heraus, die dir ins Auge springen. Schreib die fünf wichtigsten, eins in jedes Feld, jeweils mit der Idee, die es dir gibt.</translation>
    </message>
    <message>
        <source>Look at the top left kaleidoscope on the screen that appears. Let your eyes relax until the pattern turns into a picture - an animal, a face, a place, an object - or, if you cannot see it, take the picture its name suggests. WHAT PICTURE DO YOU SEE IN IT? Describe it in five words, one word in each box, and after each word write how it could help you SOLVE YOUR PROBLEM.</source>
        <translation>Sieh dir das Kaleidoskop oben links im Fenster an, das gleich erscheint. Entspann den Blick, bis das Muster zum Bild wird – ein Tier, ein Gesicht, ein Ort, ein Gegenstand –, oder nimm, wenn du es nicht sehen kannst, das Bild, das sein Name nahelegt. WELCHES BILD SIEHST DU DARIN? Beschreib es in fünf Wörtern, ein Wort in jedes Feld, und schreib zu jedem Wort, wie es dir helfen könnte, DEIN PROBLEM ZU LÖSEN.</translation>
    </message>
    <message>
        <source>Study the bottom right kaleidoscope on the screen that pops up. Let the colours and shapes settle until they become a picture of something, or, if you cannot see it, take the picture its name suggests. What is the PICTURE YOU SEE? Put it into FIVE WORDS, one word in each box, and beside each word write the SOLUTION it brings to mind.</source>
        <translation>Betrachte das Kaleidoskop unten rechts im Fenster, das gleich aufgeht. Lass Farben und Formen zur Ruhe kommen, bis ein Bild von etwas daraus wird, oder nimm, wenn du es nicht sehen kannst, das Bild, das sein Name nahelegt. Was ist das BILD, DAS DU SIEHST? Fass es in FÜNF WÖRTER, ein Wort in jedes Feld, und schreib zu jedem Wort die LÖSUNG, an die es dich denken lässt.</translation>
    </message>
    <message>
        <source>Pick FIVE COLOURS from the bottom left kaleidoscope on the screen that appears - or, if you cannot see it, the colours its name brings to mind - and LINK EACH ONE TO YOUR PROBLEM through what it makes you think or feel. Write each as &apos;COLOUR - LINK&apos;, one in each box. For example, if your problem is how to fill a small restaurant, the amber might bring firelight to mind, giving &apos;AMBER - A FIRE BY THE DOOR&apos;, and the green a garden, giving &apos;GREEN - TABLES IN THE GARDEN&apos;.</source>
        <translation>Wähl FÜNF FARBEN aus dem Kaleidoskop unten links im Fenster, das gleich erscheint – oder, wenn du es nicht sehen kannst, die Farben, die sein Name wachruft –, und VERBINDE JEDE MIT DEINEM PROBLEM über das, was sie dich denken oder fühlen lässt. Schreib jede als „FARBE – BEZUG“, eine in jedes Feld. Ein Beispiel: Willst du ein kleines Restaurant füllen, erinnert dich Bernstein vielleicht an Feuerschein, also „BERNSTEIN – FEUER AN DER TÜR“, und Grün an einen Garten, also „GRÜN – TISCHE IM GARTEN“.</translation>
    </message>
    <message>
        <source>Draw a CONCEPT FAN, then write the FIVE BEST IDEAS from it, one in each box. This is how to draw it. In the middle of a big, clean sheet of paper draw a circle and write your problem inside it. To its right draw a few small circles, each holding a POSSIBLE SOLUTION, joined to the problem by a line. Then STEP BACK: ask why you want to solve the problem at all, and write the answer, a BROADER CONCEPT, in a circle to the left of the problem. From that circle draw lines RADIATING OUTWARDS to FURTHER IDEAS, each another way to reach the broader concept, and let each of them suggest new solutions in turn. For example, if your problem is how to get fitter, the small circles on the right might hold &apos;JOIN A GYM&apos; and &apos;RUN EVERY MORNING&apos;; stepping back gives the broader concept &apos;FEEL MORE ALIVE&apos;, and from it radiate &apos;TAKE DANCE CLASSES&apos;, &apos;WALK OR CYCLE TO WORK&apos; and &apos;LEARN TO CLIMB&apos;, none of which the first small circles offered.</source>
        <translation>Zeichne einen KONZEPTFÄCHER und schreib dann die FÜNF BESTEN IDEEN daraus auf, eine in jedes Feld. So zeichnest du ihn: Zeichne in die Mitte eines großen, leeren Blattes einen Kreis und schreib dein Problem hinein. Rechts davon zeichnest du ein paar kleine Kreise mit je einer MÖGLICHEN LÖSUNG, jeweils durch eine Linie mit dem Problem verbunden. Dann TRITT EINEN SCHRITT ZURÜCK: Frag dich, warum du das Problem überhaupt lösen willst, und schreib die Antwort, ein ÜBERGEORDNETES KONZEPT, in einen Kreis links vom Problem. Von diesem Kreis aus ziehst du STRAHLENFÖRMIG Linien zu WEITEREN IDEEN, jede ein anderer Weg zum übergeordneten Konzept, und jede davon darf wiederum neue Lösungen anstoßen. Beispiel: Willst du fitter werden, stehen in den kleinen Kreisen rechts vielleicht „INS FITNESSSTUDIO“ und „JEDEN MORGEN JOGGEN“; der Schritt zurück ergibt das übergeordnete Konzept „SICH LEBENDIG FÜHLEN“, und von dort gehen „TANZKURS MACHEN“, „ZU FUSS ODER PER RAD ZUR ARBEIT“ und „KLETTERN LERNEN“ aus, auf die keiner der ersten kleinen Kreise kam.</translation>
    </message>
    <message>
        <source>Look at the top left texture in the window that appears and imagine the bubbles brushing against your skin and bursting at a touch. What EMOTIONS does it stir in you? Write five emotions, and LINK EACH ONE TO YOUR PROBLEM: what would that feeling suggest you do? Write one in each box.</source>
        <translation>Sieh dir die Textur oben links im Fenster an, das gleich erscheint, und stell dir vor, wie die Blasen deine Haut streifen und bei jeder Berührung platzen. Welche GEFÜHLE weckt das in dir? Schreib fünf Gefühle und VERBINDE JEDES MIT DEINEM PROBLEM: Was würde dir dieses Gefühl raten? Eins in jedes Feld.</translation>
    </message>
    <message>
        <source>Study the bottom left texture in the window that pops up. Write five WORDS it brings to mind - how it feels, what it is made of, where you might find it - and after each word a sentence LINKING IT TO YOUR PROBLEM. Write five answers.</source>
        <translation>Betrachte die Textur unten links im Fenster, das gleich aufgeht. Schreib fünf WÖRTER, die dir dazu einfallen – wie sie sich anfühlt, woraus sie ist, wo man sie findet –, und zu jedem Wort einen Satz, der ES MIT DEINEM PROBLEM VERBINDET. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Pick TWO RANDOM WORDS from the window that appears. Think of five ways to LINK THEM to each other, however far-fetched, and RELATE EACH LINK TO YOUR PROBLEM. Write five answers, one in each box.</source>
        <translation>Wähl ZWEI ZUFALLSWÖRTER im Fenster, das gleich erscheint. Finde fünf Wege, sie MITEINANDER ZU VERBINDEN, gern weit hergeholt, und BEZIEH JEDE VERBINDUNG AUF DEIN PROBLEM. Schreib fünf Antworten, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Take A VOICE RECORDER, or your phone, and go for A WALK THROUGH THE MOST BEAUTIFUL PART OF YOUR TOWN. Walk slowly, look at the buildings, the trees, the water and the people, and speak every idea that comes to you into the recorder. When you get home, listen to the recording and write down the five best ideas. If you cannot go now, take the walk in your mind, write the five best ideas it gives you, and come back to them after a real walk.</source>
        <translation>Nimm ein DIKTIERGERÄT oder dein Handy und mach EINEN SPAZIERGANG DURCH DEN SCHÖNSTEN TEIL DEINER STADT. Geh langsam, sieh dir Gebäude, Bäume, Wasser und Menschen an und sprich jede Idee, die dir kommt, aufs Gerät. Hör dir die Aufnahme zu Hause an und schreib die fünf besten Ideen auf. Kannst du jetzt nicht los, mach den Spaziergang in Gedanken, schreib die fünf besten Ideen auf, die er dir bringt, und komm nach einem echten Spaziergang darauf zurück.</translation>
    </message>
    <message>
        <source>Write your problem down 20 TIMES, word for word, on a sheet of paper. Then TAKE HALF A DAY OFF: do something you enjoy and put the problem out of your mind. When you come back, write AT LEAST FIVE SOLUTIONS as quickly as they come. Put the five best in the boxes. If you cannot take the time now, write five quick solutions, and come back to them after your break.</source>
        <translation>Schreib dein Problem 20-MAL Wort für Wort auf ein Blatt Papier. Dann NIMM DIR EINEN HALBEN TAG FREI: Tu etwas, das dir Spaß macht, und denk nicht an das Problem. Wenn du zurückkommst, schreib MINDESTENS FÜNF LÖSUNGEN auf, so schnell sie kommen. Die fünf besten kommen in die Felder. Fehlt dir jetzt die Zeit, schreib fünf schnelle Lösungen und nimm sie dir nach deiner Pause wieder vor.</translation>
    </message>
    <message>
        <source>Walk down your high street and find THE MOST BEAUTIFUL PICTURE, SIGN OR BILLBOARD on it. What makes it beautiful to you? Write five REASONS, and after each one how the same beauty could be brought into your solution. If you cannot go now, take the most beautiful one you remember, and come back to it after your next walk.</source>
        <translation>Geh durch deine Einkaufsstraße und such dort DAS SCHÖNSTE BILD, SCHILD ODER PLAKAT. Was macht es für dich schön? Schreib fünf GRÜNDE und dazu jeweils, wie dieselbe Schönheit in deine Lösung einfließen könnte. Kannst du jetzt nicht los, nimm das schönste, an das du dich erinnerst, und komm nach deinem nächsten Gang dorthin darauf zurück.</translation>
    </message>
    <message>
        <source>Look over the kaleidoscopes in the window that pops up and choose THE MOST BEAUTIFUL ONE. Why does it appeal to you more than the others? Write five REASONS, and see how each could point you towards a solution. Write five answers.</source>
        <translation>Sieh dir die Kaleidoskope im Fenster an, das gleich aufgeht, und wähl DAS SCHÖNSTE. Warum gefällt es dir mehr als die anderen? Schreib fünf GRÜNDE und schau, wie jeder dich zu einer Lösung führen könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Spend a whole day being OVERLY OPTIMISTIC. Whatever happens, expect the best, look for the bright side and say yes. At the end of the day, write five CHANGES YOU NOTICED IN YOURSELF, and beside each one how that change could help you solve the problem. If you cannot do this now, write five moments of your next day that you will meet with optimism, and come back to them.</source>
        <translation>Sei einen ganzen Tag lang ÜBERTRIEBEN OPTIMISTISCH. Was auch passiert: Erwarte das Beste, sieh die gute Seite und sag Ja. Schreib am Abend fünf VERÄNDERUNGEN, DIE DU AN DIR BEMERKT HAST, und daneben jeweils, wie sie dir helfen könnte, das Problem zu lösen. Geht das jetzt nicht, schreib fünf Momente deines nächsten Tages auf, denen du optimistisch begegnen willst, und komm darauf zurück.</translation>
    </message>
    <message>
        <source>Write your problem FIVE TIMES on a sheet of paper. Then take three balls and JUGGLE FOR TWO HOURS - or toss one from hand to hand - at a pace that suits you and with as many breaks as you like, keeping PAPER AND A PEN AT HAND. Whenever an idea drops into your head, stop and write it down. Write the five best ideas, one in each box. If you cannot spare two hours now, juggle for ten minutes, and come back for more.</source>
        <translation>Schreib dein Problem FÜNFMAL auf ein Blatt Papier. Dann nimm drei Bälle und JONGLIERE ZWEI STUNDEN LANG – oder wirf einen Ball von Hand zu Hand –, in deinem Tempo und mit so vielen Pausen, wie du magst; halte PAPIER UND STIFT BEREIT. Sobald dir eine Idee einfällt, hör auf und schreib sie auf. Schreib die fünf besten Ideen auf, eine in jedes Feld. Hast du jetzt keine zwei Stunden, jongliere zehn Minuten und mach später weiter.</translation>
    </message>
    <message>
        <source>Imagine you are a HAPPY-GO-LUCKY HIPPY with nothing to worry about. What would you do TODAY FOR FUN? Write five things, and after each one how that carefree spirit could change the way you tackle the problem.</source>
        <translation>Stell dir vor, du bist ein SORGLOSER HIPPIE, der sich um nichts kümmern muss. Was würdest du HEUTE ZUM SPASS tun? Schreib fünf Dinge und dazu jeweils, wie diese Unbeschwertheit deinen Umgang mit dem Problem verändern könnte.</translation>
    </message>
    <message>
        <source>What is your FAVOURITE DRINK? Write five REASONS why you like it: its taste, where you drink it, who you drink it with, how it makes you feel. Then think how each reason could lead to a solution. Write five answers.</source>
        <translation>Was ist dein LIEBLINGSGETRÄNK? Schreib fünf GRÜNDE, warum du es magst: der Geschmack, wo du es trinkst, mit wem, wie du dich dabei fühlst. Überleg dann, wie jeder Grund zu einer Lösung führen könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of A NEWSPAPER ARTICLE THAT MADE YOU STOP: one that caught your eye and kept you reading to the end. Why did it grab you? Write five REASONS, and after each one how the same thing could grab attention for your solution.</source>
        <translation>Denk an EINEN ZEITUNGSARTIKEL, DER DICH INNEHALTEN LIESS: einen, der dir ins Auge fiel und den du bis zum Ende gelesen hast. Was hat dich gepackt? Schreib fünf GRÜNDE und dazu jeweils, wie dasselbe Aufmerksamkeit für deine Lösung wecken könnte.</translation>
    </message>
    <message>
        <source>Read this phrase: &apos;THE CUSTOMER IS ALWAYS WRONG&apos;. Write the first five WORDS THAT IT BRINGS TO MIND, however strange, and after each word the solution to your problem that it suggests.</source>
        <translation>Lies diesen Satz: „DER KUNDE HAT IMMER UNRECHT“. Schreib die ersten fünf WÖRTER, DIE DIR DAZU EINFALLEN, so seltsam sie auch sind, und zu jedem Wort die Lösung für dein Problem, die es nahelegt.</translation>
    </message>
    <message>
        <source>What is your FAVOURITE PART OF THE HUMAN BODY? The hands, the eyes, the heart, the spine? Write five REASONS for your choice, and think how each reason could become part of your solution. Write one in each box.</source>
        <translation>Was ist dein LIEBSTER TEIL DES MENSCHLICHEN KÖRPERS? Die Hände, die Augen, das Herz, die Wirbelsäule? Schreib fünf GRÜNDE für deine Wahl und überleg, wie jeder Grund Teil deiner Lösung werden könnte. Einen in jedes Feld.</translation>
    </message>
    <message>
        <source>What is your FAVOURITE SPORT, to play or to watch? Write five REASONS why you love it, and after each one how its excitement, skill or teamwork could be carried into your solution. Write five answers.</source>
        <translation>Was ist dein LIEBLINGSSPORT, aktiv oder als Zuschauer? Schreib fünf GRÜNDE, warum du ihn liebst, und dazu jeweils, wie du Spannung, Können oder Teamgeist daraus in deine Lösung mitnehmen könntest. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of five PEOPLE YOU FIND VERY ATTRACTIVE, famous or not, and for each one think of a few REASONS why they attract you. Then BUILD THOSE QUALITIES INTO YOUR SOLUTION: what would an attractive solution look like? In each box write one person and the solution that their qualities suggest.</source>
        <translation>Denk an fünf MENSCHEN, DIE DU SEHR ANZIEHEND FINDEST, berühmt oder nicht, und überleg dir zu jedem ein paar GRÜNDE, warum er dich anzieht. Dann BAU DIESE EIGENSCHAFTEN IN DEINE LÖSUNG EIN: Wie sähe eine anziehende Lösung aus? Schreib in jedes Feld einen Menschen und die Lösung, die seine Eigenschaften nahelegen.</translation>
    </message>
    <message>
        <source>What would be THE WRONG THING TO DO about your problem? Write five wrong things - the worst, most foolish moves you could make - and then turn each one round and BUILD IT INTO A SOLUTION. Write five answers.</source>
        <translation>Was wäre bei deinem Problem GENAU DAS FALSCHE? Schreib fünf falsche Schritte – die schlimmsten, dümmsten Züge überhaupt – und dreh dann jeden um und MACH EINE LÖSUNG DARAUS. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>What THOUGHTS DOES WAR BRING TO MIND? Think of strategy, sacrifice, alliances, supply lines, surprise, the end of a war. Write five thoughts, and after each one how it could help you win the battle with your problem.</source>
        <translation>Welche GEDANKEN WECKT KRIEG IN DIR? Denk an Strategie, Opfer, Bündnisse, Nachschub, Überraschung, Kriegsende. Schreib fünf Gedanken und dazu jeweils, wie er dir helfen könnte, den Kampf mit deinem Problem zu gewinnen.</translation>
    </message>
    <message>
        <source>Leaf through a magazine, in print or online, and stop at FIVE PICTURES that catch your eye. WHY DID EACH ONE ATTRACT YOU, and how could that attraction be used in your solution? In each box write the reason for one picture and the use you see for it.</source>
        <translation>Blättere durch eine Zeitschrift, gedruckt oder online, und halte bei FÜNF BILDERN an, die dir ins Auge fallen. WARUM HAT DICH JEDES ANGEZOGEN, und wie ließe sich dieser Reiz für deine Lösung nutzen? Schreib in jedes Feld den Grund für ein Bild und den Nutzen, den du darin siehst.</translation>
    </message>
    <message>
        <source>What is your FAVOURITE COUNTRY? Write five REASONS IT ATTRACTS YOU - its people, food, landscape, climate, way of life - and after each reason how it could inspire a solution to your problem.</source>
        <translation>Was ist dein LIEBLINGSLAND? Schreib fünf GRÜNDE, WARUM ES DICH ANZIEHT – Menschen, Essen, Landschaft, Klima, Lebensart –, und zu jedem, wie er dich zu einer Lösung für dein Problem inspirieren könnte.</translation>
    </message>
    <message>
        <source>Imagine you are going on A THREE-MONTH HOLIDAY, STARTING TOMORROW. Where would you go? Choose the destination, but keep it in your head. Then write five REASONS FOR CHOOSING IT, each followed by the solution it suggests, one in each box.</source>
        <translation>Stell dir vor, du fährst AB MORGEN FÜR DREI MONATE IN DEN URLAUB. Wohin würdest du fahren? Wähl das Ziel, aber behalte es im Kopf. Schreib dann fünf GRÜNDE FÜR DIESE WAHL, jeweils mit der Lösung, die er nahelegt, einen in jedes Feld.</translation>
    </message>
    <message>
        <source>You are leaving on a THREE-MONTH HOLIDAY TOMORROW. Where are you going? Choose the place, but keep it in your head. Then write five reasons WHY THE TRIP EXCITES YOU, OR WHY IT DOES NOT. After each reason, say how it could help solve your problem.</source>
        <translation>Du fährst MORGEN FÜR DREI MONATE IN DEN URLAUB. Wohin geht es? Wähl den Ort, aber behalte ihn im Kopf. Schreib dann fünf Gründe, WARUM DICH DIE REISE REIZT ODER WARUM NICHT. Schreib zu jedem Grund, wie er helfen könnte, dein Problem zu lösen.</translation>
    </message>
    <message>
        <source>What&apos;s your favourite pastel colour? Why? Think how those reasons could provide a solution.</source>
        <translation>Was ist deine liebste Pastellfarbe? Warum? Überleg, wie diese Gründe eine Lösung liefern könnten.</translation>
    </message>
    <message>
        <source>What does VENICE IN ITALY make you think of? Canals, gondolas, glass, carnival masks, a city slowly sinking? Write five things it brings to mind, and after each one HOW IT COULD PROVIDE A SOLUTION to your problem.</source>
        <translation>Woran denkst du bei VENEDIG IN ITALIEN? Kanäle, Gondeln, Glas, Karnevalsmasken, eine langsam versinkende Stadt? Schreib fünf Dinge, die dir einfallen, und zu jedem, WIE ES EINE LÖSUNG für dein Problem LIEFERN KÖNNTE.</translation>
    </message>
    <message>
        <source>What does VENICE BEACH IN CALIFORNIA make you think of? Skaters, bodybuilders, street performers, sunshine, surf? Write five things that come to mind, and how each of them COULD PROVIDE A SOLUTION. Write five answers.</source>
        <translation>Woran denkst du bei VENICE BEACH IN KALIFORNIEN? Skater, Bodybuilder, Straßenkünstler, Sonne, Brandung? Schreib fünf Dinge, die dir einfallen, und wie jedes davon EINE LÖSUNG LIEFERN KÖNNTE. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of FRANCE AND ITALY. List five ways in which the two countries CAN BE RELATED - through history, food, fashion, language, rivalry - and after each one how that ASSOCIATION COULD ANSWER YOUR PROBLEM. Write five answers.</source>
        <translation>Denk an FRANKREICH UND ITALIEN. Nenn fünf Arten, wie die beiden Länder ZUSAMMENHÄNGEN KÖNNEN – über Geschichte, Essen, Mode, Sprache, Rivalität –, und zu jeder, wie dieser ZUSAMMENHANG DEIN PROBLEM LÖSEN KÖNNTE. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Take THE USA AND FRANCE. In what five ways can these two countries BE RELATED to each other? Write each link in its own box, followed by how the ASSOCIATION could lead to an answer to your problem.</source>
        <translation>Nimm DIE USA UND FRANKREICH. Auf welche fünf Arten können die beiden Länder ZUSAMMENHÄNGEN? Schreib jede Verbindung in ein eigenes Feld, danach, wie dieser ZUSAMMENHANG zu einer Antwort auf dein Problem führen könnte.</translation>
    </message>
    <message>
        <source>Consider THE USA AND IRAQ. Write five ways in which the two countries CAN BE RELATED, and after each one how that association could give you an ANSWER TO YOUR PROBLEM. Write five answers.</source>
        <translation>Nimm DIE USA UND DEN IRAK. Schreib fünf Arten, wie die beiden Länder ZUSAMMENHÄNGEN KÖNNEN, und zu jeder, wie dieser Zusammenhang dir eine ANTWORT AUF DEIN PROBLEM geben könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Think of MONGOLIA AND THE UK, two countries that seem to have little in common. Find five ways in which they CAN BE RELATED, and for each one say how the ASSOCIATION could answer your problem.</source>
        <translation>Denk an die MONGOLEI UND GROSSBRITANNIEN, zwei Länder, die wenig gemeinsam zu haben scheinen. Finde fünf Arten, wie sie ZUSAMMENHÄNGEN KÖNNEN, und sag zu jeder, wie dieser ZUSAMMENHANG dein Problem lösen könnte.</translation>
    </message>
    <message>
        <source>Think about RUSSIA AND AZERBAIJAN. List five ways in which these two countries ARE OR COULD BE RELATED, and then how each of those ASSOCIATIONS might answer your problem. Write one in each box.</source>
        <translation>Denk an RUSSLAND UND ASERBAIDSCHAN. Nenne fünf Arten, wie die beiden Länder VERBUNDEN SIND ODER SEIN KÖNNTEN, und dann, wie jede dieser VERBINDUNGEN dein Problem lösen könnte. Eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Take SOUTH AFRICA AND AZERBAIJAN. In how many ways can you RELATE the two countries? Write five links between them, however unlikely, and after each one how that ASSOCIATION answers your problem. Write five answers.</source>
        <translation>Nimm SÜDAFRIKA UND ASERBAIDSCHAN. Auf wie viele Arten kannst du die beiden Länder VERBINDEN? Schreib fünf Verbindungen, so unwahrscheinlich sie auch sind, und zu jeder, wie dieser ZUSAMMENHANG dein Problem löst. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Write your problem down 20 TIMES. Then go on the Internet and RESEARCH UKRAINE AND AZERBAIJAN: their history, geography, people, industry and news. As you read, NOTE DOWN EVERY SOLUTION THAT COMES TO YOU, whether or not it seems connected. Write the five best solutions, one in each box.</source>
        <translation>Schreib dein Problem 20-MAL auf. Dann geh ins Internet und RECHERCHIERE ZUR UKRAINE UND ZU ASERBAIDSCHAN: Geschichte, Geografie, Menschen, Industrie und Nachrichten. NOTIER BEIM LESEN JEDE LÖSUNG, DIE DIR KOMMT, ob sie passend wirkt oder nicht. Schreib die fünf besten Lösungen auf, eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Choose TWO RANDOM WORDS from the window that pops up. HOW CAN THEY BE ASSOCIATED? Write five associations between the two words, each framed as A SOLUTION to your problem. Write five answers.</source>
        <translation>Wähl ZWEI ZUFALLSWÖRTER aus dem Fenster, das gleich aufgeht. WIE LASSEN SIE SICH VERKNÜPFEN? Schreib fünf Verknüpfungen der beiden Wörter, jede als EINE LÖSUNG für dein Problem formuliert. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Imagine you are LIVING IN A WAR-TORN COUNTRY. What FORM WOULD YOUR PROBLEM TAKE there, with danger, shortages and broken services all around you? And what would be THE BEST SOLUTION in those conditions? Write five answers, each with the form and the solution.</source>
        <translation>Stell dir vor, du LEBST IN EINEM KRIEGSGEBIET. Welche FORM HÄTTE DEIN PROBLEM dort, umgeben von Gefahr, Mangel und zusammengebrochener Versorgung? Und was wäre unter diesen Umständen DIE BESTE LÖSUNG? Schreib fünf Antworten, jeweils mit Form und Lösung.</translation>
    </message>
    <message>
        <source>Write five ONE-SENTENCE STORIES, each with A HAPPY ENDING, and RELATE EACH STORY TO YOUR PROBLEM. The stories can be about anything: people, animals, places, things. Keep them short: in each box write the story, a dash and what it suggests. For example, if your problem is how to keep staff from leaving, a box might read &apos;SET FREE, THE BIRD CHOSE TO STAY - TRUST STAFF&apos;.</source>
        <translation>Schreib fünf GESCHICHTEN IN EINEM SATZ, jede mit HAPPY END, und BEZIEH JEDE GESCHICHTE AUF DEIN PROBLEM. Sie können von allem handeln: Menschen, Tieren, Orten, Dingen. Fass dich kurz: Schreib in jedes Feld die Geschichte, einen Strich und was sie nahelegt. Willst du z. B. Mitarbeiter halten, könnte in einem Feld stehen: „DER FREIE VOGEL BLIEB – DEM TEAM VERTRAUEN“.</translation>
    </message>
    <message>
        <source>Imagine yourself PLAYING CHESS AT THE FOOT OF A MOUNTAIN IN JAPAN. Feel the cool air, hear the stream, watch your opponent&apos;s hand. What ASSOCIATIONS COME TO MIND? Write five, and after each one how it could OFFER A SOLUTION to your problem.</source>
        <translation>Stell dir vor, du SPIELST SCHACH AM FUSS EINES BERGES IN JAPAN. Spür die kühle Luft, hör den Bach, beobachte die Hand deines Gegenübers. Welche ASSOZIATIONEN KOMMEN DIR? Schreib fünf und zu jeder, wie sie EINE LÖSUNG für dein Problem BIETEN könnte.</translation>
    </message>
    <message>
        <source>Picture yourself PLAYING CHESS IN A SPA IN TURKEY, surrounded by steam, marble and warm water. What associations does the scene bring to mind? Write five of them, and how each could OFFER A SOLUTION. Write five answers.</source>
        <translation>Stell dir vor, du SPIELST SCHACH IN EINEM HAMAM IN DER TÜRKEI, umgeben von Dampf, Marmor und warmem Wasser. Welche Assoziationen weckt die Szene? Schreib fünf davon und wie jede EINE LÖSUNG BIETEN könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Imagine you are SHOPPING IN A FOOD MARKET IN INDIA: the spices, the colours, the noise, the bargaining. What ASSOCIATIONS COME TO MIND? Write five, each followed by how it could offer a solution to the problem.</source>
        <translation>Stell dir vor, du KAUFST AUF EINEM MARKT IN INDIEN EIN: die Gewürze, die Farben, der Lärm, das Feilschen. Welche ASSOZIATIONEN KOMMEN DIR? Schreib fünf, jeweils gefolgt davon, wie sie eine Lösung für das Problem bieten könnte.</translation>
    </message>
    <message>
        <source>Imagine yourself SHOPPING IN A FOOD MARKET IN YOUR FAVOURITE COUNTRY. What do you see, smell and taste, and what do you buy? Write five ASSOCIATIONS the scene brings to mind, and how each of them could OFFER A SOLUTION.</source>
        <translation>Stell dir vor, du KAUFST AUF EINEM MARKT IN DEINEM LIEBLINGSLAND EIN. Was siehst, riechst und schmeckst du, und was kaufst du? Schreib fünf ASSOZIATIONEN, die die Szene weckt, und wie jede davon EINE LÖSUNG BIETEN könnte.</translation>
    </message>
    <message>
        <source>Go back to A TIME WHEN YOU WERE WITH SOMEONE YOU LOVED; if a memory still hurts, choose another. Where were you, what were you doing, what was said? Write five ASSOCIATIONS that come to mind, and after each one how it could offer a solution to your problem.</source>
        <translation>Geh zurück zu EINEM MOMENT MIT EINEM MENSCHEN, DEN DU GELIEBT HAST; tut eine Erinnerung noch weh, nimm eine andere. Wo wart ihr, was habt ihr gemacht, was wurde gesagt? Schreib fünf ASSOZIATIONEN, die dir kommen, und zu jeder, wie sie eine Lösung für dein Problem bieten könnte.</translation>
    </message>
    <message>
        <source>Imagine yourself WALKING IN THE GARDENS OF THE WHITE HOUSE: the lawns, the roses, the guards, the power close by. What associations come to mind? Write five, each with HOW IT COULD OFFER A SOLUTION.</source>
        <translation>Stell dir vor, du SPAZIERST DURCH DIE GÄRTEN DES WEISSEN HAUSES: Rasen, Rosen, Wachen, die Macht ganz nah. Welche Assoziationen kommen dir? Schreib fünf, jeweils damit, WIE SIE EINE LÖSUNG BIETEN KÖNNTE.</translation>
    </message>
    <message>
        <source>Imagine you are WALKING IN THE HIMALAYAS: thin air, snowy peaks, prayer flags, a long path ahead. What ASSOCIATIONS COME TO MIND as you walk? Write five, and after each one how it might offer a solution. Write five answers.</source>
        <translation>Stell dir vor, du WANDERST IM HIMALAYA: dünne Luft, verschneite Gipfel, Gebetsfahnen, ein langer Weg vor dir. Welche ASSOZIATIONEN KOMMEN DIR beim Gehen? Schreib fünf auf und nach jeder, wie sie eine Lösung bieten könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Picture yourself WALKING BESIDE THE GANGES at dawn: pilgrims, boats, bells, smoke and the slow brown river. What associations does it bring to mind? Write five, and how each could OFFER A SOLUTION to your problem.</source>
        <translation>Stell dir vor, du GEHST im Morgengrauen AM GANGES ENTLANG: Pilger, Boote, Glocken, Rauch und der träge braune Fluss. Welche Assoziationen weckt das in dir? Schreib fünf auf und dazu, wie jede eine LÖSUNG für dein Problem BIETEN könnte.</translation>
    </message>
    <message>
        <source>Go BACK TO THE MOST FUN DAY OF YOUR CHILDHOOD. What EMOTIONS do you remember feeling, and WHY WAS IT SO MUCH FUN? In each box write one emotion and why it made the day fun. Then think how the same fun could come into your solution.</source>
        <translation>Denk ZURÜCK AN DEN SCHÖNSTEN TAG DEINER KINDHEIT. Welche GEFÜHLE hattest du damals, und WARUM HAT ES SO VIEL SPASS GEMACHT? Schreib in jedes Feld ein Gefühl und warum der Tag dadurch Spaß machte. Überleg dann, wie derselbe Spaß in deine Lösung kommen könnte.</translation>
    </message>
    <message>
        <source>Imagine you could fly. Why would that be a good thing? How can these reasons offer a solution?</source>
        <translation>Stell dir vor, du könntest fliegen. Warum wäre das gut? Wie können diese Gründe eine Lösung bieten?</translation>
    </message>
    <message>
        <source>Imagine you OWN A PRIVATE ISLAND. WHY WOULD THAT BE GOOD? Write five reasons - privacy, freedom, space, your own rules - and after each one how it could help you solve the problem.</source>
        <translation>Stell dir vor, dir GEHÖRT EINE PRIVATE INSEL. WARUM WÄRE DAS GUT? Schreib fünf Gründe – Privatsphäre, Freiheit, Platz, eigene Regeln – und nach jedem, wie er dir helfen könnte, das Problem zu lösen.</translation>
    </message>
    <message>
        <source>You have just become the owner of a PRIVATE ISLAND. What are THE FIRST FIVE THINGS YOU WOULD DO there, and WHY? Write one thing and its reason in each box, then look for the solutions they suggest.</source>
        <translation>Dir gehört ab sofort eine PRIVATE INSEL. Was sind DIE ERSTEN FÜNF DINGE, DIE DU dort TUN WÜRDEST, und WARUM? Schreib in jedes Feld eine Sache mit ihrem Grund und such dann nach den Lösungen, die sie nahelegen.</translation>
    </message>
    <message>
        <source>Imagine you are WALKING THROUGH A FIELD OF FLOWERS on a warm summer day. Write five EMOTIONS you feel, and after each one how that feeling could lead you to a solution.</source>
        <translation>Stell dir vor, du GEHST an einem warmen Sommertag DURCH EINE BLUMENWIESE. Schreib fünf GEFÜHLE auf, die du dabei hast, und nach jedem, wie es dich zu einer Lösung führen könnte.</translation>
    </message>
    <message>
        <source>What is THE MOST BEAUTIFUL THING IN THE WORLD to you? Write five REASONS WHY it is so beautiful, and then how each of those reasons could be applied to your problem. Write five answers.</source>
        <translation>Was ist für dich DAS SCHÖNSTE AUF DER WELT? Schreib fünf GRÜNDE, WARUM es so schön ist, und dann, wie sich jeder dieser Gründe auf dein Problem anwenden lässt. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Name FIVE BEAUTIFUL THINGS, as different from one another as you can make them, and for each one think of a few REASONS why it is beautiful. Keep the reason that best suggests a solution to your problem. In each box write one thing and that solution, in the form &apos;THING - SOLUTION&apos;.</source>
        <translation>Nenn FÜNF SCHÖNE DINGE, so verschieden voneinander wie möglich, und finde zu jedem ein paar GRÜNDE, warum es schön ist. Behalte den Grund, der am ehesten eine Lösung für dein Problem nahelegt. Schreib in jedes Feld ein Ding und diese Lösung, in der Form „DING – LÖSUNG“.</translation>
    </message>
    <message>
        <source>Look at the bottom left and bottom right cartoons in the window that appears. Think of five RELATIONSHIPS BETWEEN THE TWO IMAGES, and after each one how it could PROVIDE A SOLUTION to your problem. Write five answers.</source>
        <translation>Schau dir im Fenster, das sich öffnet, die Cartoons unten links und unten rechts an. Überleg dir fünf BEZIEHUNGEN ZWISCHEN DEN BEIDEN BILDERN und zu jeder, wie sie eine LÖSUNG für dein Problem LIEFERN könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>In the window that pops up, look at the top left and top right cartoons. What five RELATIONSHIPS can you find between the two pictures? Write each one in its own box, with how it could provide a solution.</source>
        <translation>Schau dir im Fenster, das sich öffnet, die Cartoons oben links und oben rechts an. Welche fünf BEZIEHUNGEN findest du zwischen den beiden Bildern? Schreib jede in ein eigenes Feld, dazu, wie sie eine Lösung liefern könnte.</translation>
    </message>
    <message>
        <source>Pick THREE CARTOONS in the window that appears. Find five RELATIONSHIPS BETWEEN THE IMAGES - what they share, how they differ, what story joins them - and how each relationship could provide a solution. Write five answers.</source>
        <translation>Such dir im Fenster, das sich öffnet, DREI CARTOONS aus. Finde fünf BEZIEHUNGEN ZWISCHEN DEN BILDERN – was sie verbindet, was sie unterscheidet, welche Geschichte sie zusammenhält – und wie jede eine Lösung liefern könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Choose FOUR CARTOONS from the window that pops up. Think of five RELATIONSHIPS linking the four images, and after each one how it could PROVIDE A SOLUTION to your problem. Write one in each box.</source>
        <translation>Wähl im Fenster, das sich öffnet, VIER CARTOONS aus. Überleg dir fünf BEZIEHUNGEN zwischen den vier Bildern und zu jeder, wie sie eine LÖSUNG für dein Problem LIEFERN könnte. Schreib eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Pick out FIVE CARTOONS in the window that appears. What RELATIONSHIPS can you see between the images? Write five of them, and say how each could provide a solution to the problem.</source>
        <translation>Such dir im Fenster, das sich öffnet, FÜNF CARTOONS aus. Welche BEZIEHUNGEN siehst du zwischen den Bildern? Schreib fünf davon auf und jeweils, wie sie eine Lösung für das Problem liefern könnte.</translation>
    </message>
    <message>
        <source>Select SIX CARTOONS from the window that appears and look at them together. Think of five RELATIONSHIPS BETWEEN THE IMAGES, and then how each one could PROVIDE A SOLUTION. Write five answers.</source>
        <translation>Wähl im Fenster, das sich öffnet, SECHS CARTOONS aus und betrachte sie zusammen. Überleg dir fünf BEZIEHUNGEN ZWISCHEN DEN BILDERN und dann, wie jede eine LÖSUNG LIEFERN könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>Choose SEVEN CARTOONS in the window that pops up. Find five RELATIONSHIPS that tie the images together, however loosely, and after each one write how it could provide a solution to your problem.</source>
        <translation>Wähl im Fenster, das sich öffnet, SIEBEN CARTOONS aus. Finde fünf BEZIEHUNGEN, die die Bilder verbinden, und seien sie noch so lose, und schreib zu jeder, wie sie eine Lösung für dein Problem liefern könnte.</translation>
    </message>
    <message>
        <source>Pick EIGHT CARTOONS from the window that appears. With so many images the links will be looser: look for five RELATIONSHIPS BETWEEN THEM, and how each could PROVIDE A SOLUTION. Write one in each box.</source>
        <translation>Such dir im Fenster, das sich öffnet, ACHT CARTOONS aus. Bei so vielen Bildern werden die Verbindungen loser: Such fünf BEZIEHUNGEN ZWISCHEN IHNEN und wie jede eine LÖSUNG LIEFERN könnte. Schreib eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Is A RELIGIOUS INSTITUTION - a church, a mosque, a temple or any other - A GOOD OR A BAD INSTITUTION? Whatever your own view, write five GOOD REASONS in its favour, and after each one how it could help you solve your problem.</source>
        <translation>Ist eine RELIGIÖSE EINRICHTUNG – Kirche, Moschee, Tempel oder eine andere – EINE GUTE ODER EINE SCHLECHTE EINRICHTUNG? Egal, wie du dazu stehst: Schreib fünf GUTE GRÜNDE dafür und nach jedem, wie er dir bei deinem Problem helfen könnte.</translation>
    </message>
    <message>
        <source>What are the five NECESSARY ITEMS ON THE AGENDA for solving your problem? Write them in order FROM THE EASIEST TO THE HARDEST, the easiest in the first box and the hardest in the last.</source>
        <translation>Welche fünf PUNKTE GEHÖREN UNBEDINGT AUF DIE TAGESORDNUNG, um dein Problem zu lösen? Ordne sie VOM LEICHTESTEN ZUM SCHWERSTEN: den leichtesten ins erste Feld, den schwersten ins letzte.</translation>
    </message>
    <message>
        <source>Name five ISSUES THAT BLOCK ACTION on your problem: the things that keep you from moving. After each one write AN EASY SOLUTION, something you could do today. Write five answers.</source>
        <translation>Nenn fünf PUNKTE, DIE DICH BEI deinem Problem AM HANDELN HINDERN: die Dinge, die dich bremsen. Schreib nach jedem EINE EINFACHE LÖSUNG, etwas, das du heute tun könntest. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>What would make TODAY BETTER LIVED THAN YESTERDAY? Write five things, large or small, and after each one how it could move your problem a step closer to a solution.</source>
        <translation>Was würde dafür sorgen, dass du HEUTE BESSER LEBST ALS GESTERN? Schreib fünf Dinge, große oder kleine, und nach jedem, wie es dein Problem einer Lösung einen Schritt näherbringt.</translation>
    </message>
    <message>
        <source>Why are mangoes better than oranges? List five reasons and how each could be a solution to your problem.</source>
        <translation>Warum sind Mangos besser als Orangen? Nenn fünf Gründe und wie jeder eine Lösung für dein Problem sein könnte.</translation>
    </message>
    <message>
        <source>WHY IS LOVE IMPORTANT? Write five reasons, and after each one how it could become a solution, or part of one, to your problem.</source>
        <translation>WARUM IST LIEBE WICHTIG? Schreib fünf Gründe und nach jedem, wie er zu einer Lösung für dein Problem werden könnte, oder zu einem Teil davon.</translation>
    </message>
    <message>
        <source>Why is the phrase &apos;HUMAN CAPITAL MANAGEMENT&apos; a bad one? Write five REASONS, and after each one how avoiding the same fault could help your solution.</source>
        <translation>Warum ist der Ausdruck „HUMANKAPITAL-MANAGEMENT“ schlecht? Schreib fünf GRÜNDE und nach jedem, wie es deiner Lösung helfen könnte, denselben Fehler zu vermeiden.</translation>
    </message>
    <message>
        <source>What is wrong with the phrase &apos;BUSINESS PROCESS RE-ENGINEERING&apos;? Write five REASONS WHY IT IS BAD, and then how each reason could point you to a better solution. Write five answers.</source>
        <translation>Was ist falsch an dem Ausdruck „BUSINESS PROCESS RE-ENGINEERING“? Schreib fünf GRÜNDE, WARUM ER SCHLECHT IST, und dann, wie dich jeder Grund zu einer besseren Lösung führen könnte. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>WHY DO PEOPLE DISTRUST POLITICIANS? Write five reasons, and after each one how knowing it could help you, for instance by doing the opposite in your solution.</source>
        <translation>WARUM MISSTRAUEN DIE LEUTE POLITIKERN? Schreib fünf Gründe und nach jedem, wie dir dieses Wissen helfen könnte, etwa indem du in deiner Lösung das Gegenteil tust.</translation>
    </message>
    <message>
        <source>WHY DO PEOPLE DISTRUST ESTATE AGENTS? Write five reasons, then turn each one into a solution to your problem by asking how you could avoid earning the same distrust.</source>
        <translation>WARUM MISSTRAUEN DIE LEUTE IMMOBILIENMAKLERN? Schreib fünf Gründe und mach dann aus jedem eine Lösung für dein Problem, indem du fragst, wie du dir dasselbe Misstrauen ersparen kannst.</translation>
    </message>
    <message>
        <source>What is your FAVOURITE FILM? Write five REASONS why you love it - the story, the characters, a scene, the music, the ending - and after each one how it could inspire your solution.</source>
        <translation>Was ist dein LIEBLINGSFILM? Schreib fünf GRÜNDE, warum du ihn liebst – die Geschichte, die Figuren, eine Szene, die Musik, das Ende –, und zu jedem, wie er deine Lösung inspirieren könnte.</translation>
    </message>
    <message>
        <source>If you could play any MUSICAL INSTRUMENT, WHICH WOULD IT BE? Write five REASONS for your choice, and after each one how it could help you find a solution. Write five answers.</source>
        <translation>Wenn du ein MUSIKINSTRUMENT spielen könntest, WELCHES WÄRE ES? Schreib fünf GRÜNDE für deine Wahl und nach jedem, wie er dir helfen könnte, eine Lösung zu finden. Schreib fünf Antworten.</translation>
    </message>
    <message>
        <source>PLAY YOUR FAVOURITE INSTRUMENT FOR FIVE MINUTES. If you do not play one, go to A MUSIC SHOP and try a few. Write five EMOTIONS the music brought out in you, and after each one how it could lead to a solution. If you cannot go now, listen for five minutes to a recording of one you would love to play, and come back to this exercise after a visit.</source>
        <translation>SPIEL FÜNF MINUTEN LANG DEIN LIEBLINGSINSTRUMENT. Wenn du keins spielst, geh in ein MUSIKGESCHÄFT und probier ein paar aus. Schreib fünf GEFÜHLE auf, die die Musik in dir geweckt hat, und nach jedem, wie es zu einer Lösung führen könnte. Kannst du jetzt nicht hin, hör dir fünf Minuten lang eine Aufnahme eines Instruments an, das du gern spielen würdest, und komm nach einem Besuch dort auf diese Übung zurück.</translation>
    </message>
    <message>
        <source>Think of your FAVOURITE DANCE, or put on the music and dance it. What EMOTIONS does it give you? Write five, and after each one how that feeling could be carried into your solution.</source>
        <translation>Denk an deinen LIEBLINGSTANZ, oder leg die Musik auf und tanz ihn. Welche GEFÜHLE weckt er in dir? Schreib fünf auf und nach jedem, wie sich dieses Gefühl in deine Lösung tragen ließe.</translation>
    </message>
    <message>
        <source>Write five REASONS WHY ROMANCE AND ADVENTURE ARE IMPORTANT in life. After each reason, say how a little romance or adventure could be brought into your solution.</source>
        <translation>Schreib fünf GRÜNDE, WARUM ROMANTIK UND ABENTEUER im Leben WICHTIG SIND. Sag nach jedem Grund, wie ein wenig Romantik oder Abenteuer in deine Lösung kommen könnte.</translation>
    </message>
    <message>
        <source>Take A WEEKEND BREAK somewhere new and carry A VOICE RECORDER, or your phone, with you. RECORD EVERY IDEA that comes to you, about the problem or anything else. When you get back, play the recordings and write the five best ideas, one in each box. If you cannot do this now, write five places you could go or moments you will record, and come back to them.</source>
        <translation>Mach einen WOCHENENDAUSFLUG an einen neuen Ort und nimm ein DIKTIERGERÄT oder dein Handy mit. NIMM JEDE IDEE AUF, die dir kommt, zum Problem oder zu etwas anderem. Hör dir zu Hause die Aufnahmen an und schreib die fünf besten Ideen auf, eine in jedes Feld. Geht das gerade nicht, schreib fünf Orte auf, an die du fahren könntest, oder Momente, die du aufnehmen willst, und komm später darauf zurück.</translation>
    </message>
    <message>
        <source>Write your problem IN THE CENTRE OF A LARGE SHEET of paper and draw a circle round it. Then, each in a circle of its own nearby, write the MAIN THEMES of the problem: the subjects it touches, such as people, money, time or place. From each theme let IDEAS RADIATE outwards, writing each in a small oval joined to its theme by a line, as many as you can. When the sheet is full, pick out the five best ideas and write one in each box.</source>
        <translation>Schreib dein Problem IN DIE MITTE EINES GROSSEN BLATTS Papier und zieh einen Kreis darum. Schreib dann in der Nähe, jedes in einen eigenen Kreis, die HAUPTTHEMEN des Problems: die Bereiche, die es berührt, etwa Menschen, Geld, Zeit oder Ort. Lass von jedem Thema IDEEN NACH AUSSEN STRAHLEN, jede in einem kleinen Oval, das durch eine Linie mit seinem Thema verbunden ist, so viele du kannst. Ist das Blatt voll, such die fünf besten Ideen heraus und schreib eine in jedes Feld.</translation>
    </message>
    <message>
        <source>Think of five CONVERSATIONS YOU HAVE HAD IN A BAR OR CAFE. Who were you talking to, what was said, how did it end? Relate each conversation to your problem and write the solution it suggests, one in each box. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an fünf GESPRÄCHE, DIE DU IN EINER KNEIPE ODER EINEM CAFÉ GEFÜHRT HAST. Mit wem hast du geredet, was wurde gesagt, wie ging es aus? Bezieh jedes Gespräch auf dein Problem und schreib die Lösung auf, die es nahelegt, eine in jedes Feld. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Recall five CONVERSATIONS YOU HAVE HAD AT A SPORTING EVENT, in the stands, in the queue or on the way home. Write how each one relates to your solution. Write five answers. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Erinnere dich an fünf GESPRÄCHE, DIE DU BEI EINER SPORTVERANSTALTUNG GEFÜHRT HAST, auf der Tribüne, in der Schlange oder auf dem Heimweg. Schreib auf, wie jedes mit deiner Lösung zusammenhängt. Schreib fünf Antworten. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Remember five CONVERSATIONS YOU HAVE HAD IN THE GYM, between sets, in the changing room or with a trainer. RELATE EACH ONE TO THE SOLUTION, one in each box. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Erinnere dich an fünf GESPRÄCHE, DIE DU IM FITNESSSTUDIO GEFÜHRT HAST, zwischen zwei Sätzen, in der Umkleide oder mit einem Trainer. BEZIEH JEDES AUF DIE LÖSUNG, eines in jedes Feld. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think back to five CONVERSATIONS YOU HAVE HAD WITH A LOVER; if a memory still hurts, choose another. What did you talk about, and what did you really mean? Relate each one to the solution of your problem. Write five answers. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an fünf GESPRÄCHE ZURÜCK, DIE DU MIT JEMANDEM GEFÜHRT HAST, DEN DU LIEBST; tut eine Erinnerung noch weh, nimm eine andere. Worüber habt ihr gesprochen, und was hast du wirklich gemeint? Bezieh jedes auf die Lösung deines Problems. Schreib fünf Antworten. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think of five CONVERSATIONS YOU HAVE HAD WITH A SIBLING, a brother or a sister, now or when you were young. Relate each of them to your solution, one in each box. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an fünf GESPRÄCHE, DIE DU MIT DEINEN GESCHWISTERN GEFÜHRT HAST, mit Bruder oder Schwester, heute oder als ihr klein wart. Bezieh jedes davon auf deine Lösung, eines in jedes Feld. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Remember five CONVERSATIONS YOU HAVE HAD WITH YOUR BOSS, good ones and bad ones. How does each relate to the solution? Write five answers. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Erinnere dich an fünf GESPRÄCHE, DIE DU MIT DEINEM CHEF ODER DEINER CHEFIN GEFÜHRT HAST, gute und schlechte. Wie hängt jedes mit der Lösung zusammen? Schreib fünf Antworten. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think of five CONVERSATIONS YOU HAVE HAD ABOUT CURRENT AFFAIRS: the news, an election, a scandal, a crisis. Relate each one to your solution. Write one in each box. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an fünf GESPRÄCHE, DIE DU ÜBER DAS TAGESGESCHEHEN GEFÜHRT HAST: die Nachrichten, eine Wahl, ein Skandal, eine Krise. Bezieh jedes auf deine Lösung. Schreib eines in jedes Feld. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Recall five CONVERSATIONS YOU HAVE HAD WITH A BARTENDER OR BARISTA, from small talk over the counter to advice late at night. RELATE EACH ONE TO THE SOLUTION. Write five answers. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Erinnere dich an fünf GESPRÄCHE, DIE DU MIT EINEM BARKEEPER ODER BARISTA GEFÜHRT HAST, vom Smalltalk am Tresen bis zum Rat spät in der Nacht. BEZIEH JEDES AUF DIE LÖSUNG. Schreib fünf Antworten. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think of five CONVERSATIONS YOU HAVE HAD WITH A CHILD IN YOUR STREET: the questions they asked, the things they told you. Relate each conversation to the solution, one in each box. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an fünf GESPRÄCHE, DIE DU MIT EINEM KIND AUS DEINER STRASSE GEFÜHRT HAST: die Fragen, die es gestellt, die Dinge, die es dir erzählt hat. Bezieh jedes Gespräch auf die Lösung, eines in jedes Feld. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think of five CONVERSATIONS YOU HAVE HAD WITH YOURSELF: the arguments in your head, the pep talks, the quiet doubts. Relate each of them to your solution. Write five answers. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an fünf GESPRÄCHE, DIE DU MIT DIR SELBST GEFÜHRT HAST: die Streitgespräche im Kopf, das Sich-Mut-Zusprechen, die leisen Zweifel. Bezieh jedes davon auf deine Lösung. Schreib fünf Antworten. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Recall five CONVERSATIONS YOU HAVE HAD ABOUT RELIGION, with believers, with doubters or with both. Relate each one to the solution of your problem. Write one in each box. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Erinnere dich an fünf GESPRÄCHE, DIE DU ÜBER RELIGION GEFÜHRT HAST, mit Gläubigen, mit Zweiflern oder mit beiden. Bezieh jedes auf die Lösung deines Problems. Schreib eines in jedes Feld. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think back to five CONVERSATIONS YOU HAVE HAD WITH THE HAIRDRESSER while sitting in the chair. How does each one relate to your solution? Write five answers. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an fünf GESPRÄCHE ZURÜCK, DIE DU MIT DEM FRISEUR GEFÜHRT HAST, während du auf dem Stuhl saßt. Wie hängt jedes mit deiner Lösung zusammen? Schreib fünf Antworten. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Remember five CONVERSATIONS YOU HAVE HAD WITH A WORK COLLEAGUE, at a desk, over lunch or by the coffee machine. Relate each to the solution, one in each box. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Erinnere dich an fünf GESPRÄCHE, DIE DU MIT EINEM KOLLEGEN ODER EINER KOLLEGIN GEFÜHRT HAST, am Schreibtisch, beim Mittagessen oder an der Kaffeemaschine. Bezieh jedes auf die Lösung, eines in jedes Feld. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think of five CONVERSATIONS YOU HAVE HAD WITH A STRANGER: on a train, in a queue, at a party. Relate each one to your solution. Write five answers. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an fünf GESPRÄCHE, DIE DU MIT EINEM FREMDEN GEFÜHRT HAST: im Zug, in einer Schlange, auf einer Party. Bezieh jedes auf deine Lösung. Schreib fünf Antworten. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think of five CONVERSATIONS YOU HAVE HAD WITH SOMEONE YOU HATE, or at least strongly dislike; if a memory still hurts, choose another. What was said and what was left unsaid? Relate each one to the solution, one in each box. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an fünf GESPRÄCHE, DIE DU MIT JEMANDEM GEFÜHRT HAST, DEN DU HASST oder zumindest gar nicht magst; tut eine Erinnerung noch weh, nimm eine andere. Was wurde gesagt, und was blieb ungesagt? Bezieh jedes auf die Lösung, eines in jedes Feld. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Recall five CONVERSATIONS YOU HAVE HAD WITH A FAMOUS PERSON or, if you have never met one, five you would like to have. Relate each to your solution. Write five answers. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Erinnere dich an fünf GESPRÄCHE, DIE DU MIT EINEM BERÜHMTEN MENSCHEN GEFÜHRT HAST, oder, wenn du nie einen getroffen hast, an fünf, die du gern führen würdest. Bezieh jedes auf deine Lösung. Schreib fünf Antworten. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think of five CONVERSATIONS YOU HAVE HAD WITH A PLATONIC FRIEND, someone close to you with no romance involved. Relate each one to your solution, one in each box. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an fünf GESPRÄCHE, DIE DU MIT EINEM PLATONISCHEN FREUND ODER EINER FREUNDIN GEFÜHRT HAST, jemandem, der dir nahesteht, ganz ohne Romantik. Bezieh jedes auf deine Lösung, eines in jedes Feld. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think of FIVE INTERESTING EVENTS OF YOUR LIFE and THE CONVERSATIONS YOU HAD AT THEM: a wedding, a launch, a reunion, a journey. Relate each conversation to the solution. Write five answers. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an FÜNF INTERESSANTE EREIGNISSE IN DEINEM LEBEN und DIE GESPRÄCHE, DIE DU DABEI GEFÜHRT HAST: eine Hochzeit, eine Eröffnung, ein Wiedersehen, eine Reise. Bezieh jedes Gespräch auf die Lösung. Schreib fünf Antworten. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Think of FIVE PLACES WHERE YOU OFTEN TALK WITH PEOPLE - a kitchen, a bus stop, a cafe, an office corridor - and a conversation you have had at each. Relate each one to your solution, one in each box. For example, a conversation can become the DIALOGUE FOR A FILM SCRIPT. It can also become the HEART OF AN ADVERT FOR A FINANCIAL PRODUCT: a couple&apos;s talk about buying a home can sell a mortgage.</source>
        <translation>Denk an FÜNF ORTE, AN DENEN DU OFT MIT LEUTEN REDEST – Küche, Bushaltestelle, Café, Büroflur –, und an ein Gespräch, das du an jedem geführt hast. Bezieh jedes auf deine Lösung, eines in jedes Feld. Ein Gespräch kann etwa zum DIALOG FÜR EIN DREHBUCH werden. Oder zum KERN EINER WERBUNG FÜR EIN FINANZPRODUKT: Ein Paar, das über den Hauskauf spricht, wirbt für eine Baufinanzierung.</translation>
    </message>
    <message>
        <source>Write your problem TWENTY TIMES. Then spend TWO HOURS ON STRENUOUS EXERCISE OR A GAME - running, swimming, squash, football - at a pace that suits you, with A VOICE RECORDER or your phone close by, and record every idea that comes to you as you play. Afterwards write the five best ideas, one in each box. If you cannot spare two hours now, take ten brisk minutes, and come back for more.</source>
        <translation>Schreib dein Problem ZWANZIGMAL auf. Treib dann ZWEI STUNDEN LANG ANSTRENGENDEN SPORT ODER SPIEL EIN SPIEL – Laufen, Schwimmen, Squash, Fußball – in einem Tempo, das zu dir passt, mit einem DIKTIERGERÄT oder deinem Handy griffbereit, und nimm jede Idee auf, die dir dabei kommt. Schreib danach die fünf besten Ideen auf, eine in jedes Feld. Hast du jetzt keine zwei Stunden, nimm dir zehn flotte Minuten und mach später weiter.</translation>
    </message>
    <message>
        <source>Find FIVE DIFFERENT PICTURES IN MAGAZINES OR ONLINE: a face, a place, an object, an animal, an advertisement. For each picture write a ONE-SENTENCE STORY WITH A HAPPY ENDING, one in each box, and see what it suggests for your problem. For example, if your problem is raising money for a school trip and one picture shows a wet dog, the story &apos;A WET DOG WAS ADOPTED BY THE WHOLE STREET&apos; might suggest asking the street to sponsor the trip.</source>
        <translation>Such FÜNF VERSCHIEDENE BILDER IN ZEITSCHRIFTEN ODER ONLINE: ein Gesicht, einen Ort, einen Gegenstand, ein Tier, eine Anzeige. Schreib zu jedem Bild eine GESCHICHTE IN EINEM SATZ MIT HAPPY END, eine in jedes Feld, und schau, was sie für dein Problem nahelegt. Sammelst du etwa Geld für eine Klassenfahrt und ein Bild zeigt einen nassen Hund, bringt dich die Geschichte „DIE GANZE STRASSE ADOPTIERTE EINEN NASSEN HUND“ vielleicht darauf, die Straße um Spenden zu bitten.</translation>
    </message>
    <message>
        <source>Find FIVE DIFFERENT PICTURES IN MAGAZINES OR ONLINE and treat each one as THE FINAL SCENE OF A STORY. WHAT WAS EACH STORY ABOUT, and how did it come to this point? Write the five stories, one in each box, and see what each suggests for your problem.</source>
        <translation>Such FÜNF VERSCHIEDENE BILDER IN ZEITSCHRIFTEN ODER ONLINE und sieh jedes als DIE SCHLUSSSZENE EINER GESCHICHTE. WORUM GING ES IN JEDER GESCHICHTE, und wie kam es so weit? Schreib die fünf Geschichten auf, eine in jedes Feld, und schau, was jede für dein Problem nahelegt.</translation>
    </message>
    <message>
        <source>Imagine TWO PENGUINS IN LOVE, SETTING UP HOUSE together on the ice. What do they need, what do they argue about, how do they build their home? Write five answers, and turn each one into A SOLUTION to your problem.</source>
        <translation>Stell dir ZWEI VERLIEBTE PINGUINE vor, DIE auf dem Eis EINEN GEMEINSAMEN HAUSHALT GRÜNDEN. Was brauchen sie, worüber streiten sie, wie bauen sie ihr Zuhause? Schreib fünf Antworten und mach aus jeder EINE LÖSUNG für dein Problem.</translation>
    </message>
    <message>
        <source>Imagine you are A BANK ROBBER WITH NO ETHICS: no scruples, no rules, only the result. HOW WOULD YOU SOLVE THE PROBLEM? Write five answers, then look in each one for the honest idea hidden inside it.</source>
        <translation>Stell dir vor, du bist EIN BANKRÄUBER OHNE MORAL: keine Skrupel, keine Regeln, nur das Ergebnis zählt. WIE WÜRDEST DU DAS PROBLEM LÖSEN? Schreib fünf Antworten und such dann in jeder die ehrliche Idee, die darin steckt.</translation>
    </message>
</context>
<context>
    <name>drafts</name>
    <message>
        <source>It is a symbolic link, and Brightmill keeps its safety copies only in a folder of its own.</source>
        <translation>Das ist eine symbolische Verknüpfung, und Brightmill legt seine Sicherungskopien nur in einem eigenen Ordner ab.</translation>
    </message>
    <message>
        <source>The folder belongs to another user.</source>
        <translation>Der Ordner gehört einem anderen Benutzer.</translation>
    </message>
</context>
<context>
    <name>drafts::Keeper</name>
    <message>
        <source>Brightmill could not keep a safety copy of the answers you have not recorded yet, in this folder:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Brightmill konnte in diesem Ordner keine Sicherungskopie deiner noch nicht festgehaltenen Antworten anlegen:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Your answers are still in their boxes, and the button still adds them to your ideas file. Brightmill tries again as you type.</source>
        <translation>Deine Antworten stehen weiter in ihren Feldern, und der Knopf schreibt sie weiterhin in deine Ideendatei. Brightmill versucht es beim Tippen erneut.</translation>
    </message>
    <message>
        <source>For now it keeps the copy here, which may not outlive a restart of the computer:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Your answers are still in their boxes, and the button still adds them to your ideas file.</source>
        <translation>Vorerst liegt die Kopie hier, wo sie einen Neustart des Computers vielleicht nicht übersteht:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Deine Antworten stehen weiter in ihren Feldern, und der Knopf schreibt sie weiterhin in deine Ideendatei.</translation>
    </message>
</context>
<context>
    <name>ideasfile</name>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe, not a file.</source>
        <translation>Das ist eine benannte Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Das ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>It is a block device, not a file.</source>
        <translation>Das ist ein Blockgerät, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Das ist keine Datei.</translation>
    </message>
    <message>
        <source>It is a link to %1, which does not exist.</source>
        <translation>Es verweist auf %1, doch das gibt es nicht.</translation>
    </message>
    <message>
        <source>The path holds a NUL character, which no file name may hold.</source>
        <translation>Der Pfad enthält ein NUL-Zeichen, das in keinem Dateinamen stehen darf.</translation>
    </message>
    <message>
        <source>Another program has been writing to the file for a while and has not finished.</source>
        <translation>Ein anderes Programm schreibt schon eine Weile in die Datei und ist noch nicht fertig.</translation>
    </message>
    <message>
        <source>The file changed while this was being written, so the part that reached it was left at its end.</source>
        <translation>Die Datei hat sich beim Schreiben verändert, deshalb blieb der schon geschriebene Teil an ihrem Ende.</translation>
    </message>
    <message>
        <source>Part of it may be at the end of the file and could not be taken out again: %1.</source>
        <translation>Ein Teil davon steht vielleicht am Ende der Datei und ließ sich nicht wieder entfernen: %1.</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Welcome to Brightmill. This program simulates a creativity and problem-solving workshop, the kind a good facilitator runs for a team, so that you can work through one on your own and at your own pace. A workshop like this does four things: it unblocks the mind, it taps the tacit knowledge you carry without knowing it, it makes your mind work at several cognitive levels, and it then applies all three to identifying problems and to generating ideas that solve them.</source>
        <translation>Willkommen bei Brightmill. Dieses Programm bildet einen Workshop für Kreativität und Problemlösung nach, wie ihn ein guter Moderator für ein Team leitet, damit du ihn allein und in deinem eigenen Tempo durchlaufen kannst. Ein solcher Workshop leistet vier Dinge: Er löst Blockaden im Kopf, er erschließt das stille Wissen, das du in dir trägst, ohne es zu ahnen, er lässt deinen Geist auf mehreren Ebenen des Denkens arbeiten, und er wendet all das schließlich darauf an, Probleme zu erkennen und Ideen zu finden, die sie lösen.</translation>
    </message>
    <message>
        <source>What you do here is simple. Before you begin, choose one problem or goal to work on. The program gives you one exercise at a time, some mental and some physical, and asks for one idea in each of the five answer boxes below the exercise. Do every task you can, without stopping to judge whether it is worthwhile: the value of an exercise often shows only after you have done it. If a task touches something painful, or asks for something you cannot do safely, write five other ideas about your problem instead and move on.</source>
        <translation>Was du hier tust, ist einfach. Bevor du anfängst, wähl ein Problem oder Ziel, an dem du arbeiten willst. Das Programm gibt dir jeweils eine Übung, mal für den Kopf, mal für den Körper, und bittet dich um je eine Idee in den fünf Feldern unter der Übung. Mach jede Aufgabe, die du machen kannst, ohne innezuhalten und zu prüfen, ob sie sich lohnt: Der Wert einer Übung zeigt sich oft erst, wenn du sie gemacht hast. Rührt eine Aufgabe an etwas Schmerzliches oder verlangt sie etwas, das du nicht gefahrlos tun kannst, schreib stattdessen fünf andere Ideen zu deinem Problem auf und mach weiter.</translation>
    </message>
    <message>
        <source>The first block most people meet is the doubt that a task is useful. Every task here has a purpose. Tasks that ask you to restate the problem show it to you from new sides; tasks that send you for a walk, a picture or a random word feed your mind with material it would not otherwise reach; tasks that ask for silly or extreme answers loosen the habits that keep your thinking in familiar grooves. As a rule, the more unrelated a task seems to your problem, the greater its benefit, because it takes you furthest from the ideas you already have.</source>
        <translation>Die erste Blockade, auf die die meisten stoßen, ist der Zweifel, ob eine Aufgabe etwas bringt. Jede Aufgabe hier hat einen Zweck. Aufgaben, bei denen du das Problem neu formulierst, zeigen es dir von neuen Seiten; Aufgaben, die dich zu einem Spaziergang, einem Bild oder einem Zufallswort schicken, füttern deinen Kopf mit Stoff, an den er sonst nicht käme; Aufgaben, die alberne oder extreme Antworten verlangen, lockern die Gewohnheiten, die dein Denken in vertrauten Bahnen halten. Als Faustregel gilt: Je weniger eine Aufgabe mit deinem Problem zu tun zu haben scheint, desto größer ist ihr Nutzen, denn sie führt dich am weitesten weg von den Ideen, die du schon hast.</translation>
    </message>
    <message>
        <source>Each box takes a short answer: a word, a phrase or a sentence is enough. The exercises are chosen at random, so you never know what comes next. This structure is deliberate. Random exercises make your thinking flexible and break the frames you normally think in, and five short answers at a time give you short, deep bursts of thinking rather than one long, shallow one.</source>
        <translation>In jedes Feld gehört eine kurze Antwort: Ein Wort, eine Wendung oder ein Satz genügt. Die Übungen werden zufällig ausgewählt, du weißt also nie, was als Nächstes kommt. Das ist Absicht. Zufällige Übungen machen dein Denken beweglich und sprengen die Rahmen, in denen du gewöhnlich denkst, und fünf kurze Antworten auf einmal sorgen für kurze, tiefe Denkschübe statt eines langen, flachen.</translation>
    </message>
    <message>
        <source>Do as many tasks as you can, and do not judge your ideas while you are creating them: there is time for judging later. Five exercises already give you 25 ideas. Persist through many more and you will build a large pool of ideas, and the best of them often come after the obvious answers have run out.</source>
        <translation>Mach so viele Aufgaben, wie du kannst, und bewerte deine Ideen nicht, während du sie entwickelst: Zum Bewerten ist später Zeit. Schon fünf Übungen bringen dir 25 Ideen. Bleib dran, mach viele weitere, und du legst dir einen großen Ideenvorrat an; die besten kommen oft erst, wenn dir die naheliegenden Antworten ausgegangen sind.</translation>
    </message>
    <message>
        <source>Your work is recorded as you go. To begin, press &quot;Choose a file to store ideas&quot; and pick or name a text file, then press &quot;Start&quot; for your first exercise. Whenever an exercise speaks of your problem, it means the one you chose. Many exercises speak of your product, your competitors or your customers; if your problem is a personal one, read them as what you offer, whoever or whatever competes with you for the same goal, and the people you want to reach. Some exercises send you out, or wait on a day or on other people&apos;s replies: when you cannot do one now, write in the boxes the people, places or moments you will use, and come back to them later. Each time you press &quot;Next Step&quot;, the exercise you have just finished and your five answers are added to that file and to the log on the right of the window; the program moves on only when all five boxes hold an answer. The &quot;Open&quot; button opens the file. Your ideas file is plain text: keep it where only you can read it, and leave out anything you would not want others to see. At the end of a session, read the file through and discuss your answers with a partner you trust: talking them over often turns a rough idea into a good one.</source>
        <translation>Deine Arbeit wird laufend festgehalten. Drück zu Beginn „Datei für Ideen wählen“, wähl eine Textdatei aus oder gib einen Namen ein, und drück „Start“ für deine erste Übung. Wann immer eine Übung von deinem Problem spricht, ist das gemeint, das du gewählt hast. Viele Übungen sprechen von deinem Produkt, deiner Konkurrenz oder deinen Kunden; ist dein Problem ein persönliches, versteh darunter das, was du anbietest, wer oder was mit dir um dasselbe Ziel konkurriert, und die Menschen, die du erreichen willst. Manche Übungen schicken dich nach draußen oder warten auf einen bestimmten Tag oder auf Antworten anderer: Kannst du eine davon jetzt nicht machen, trag die Menschen, Orte oder Momente, die du nutzen wirst, in die Felder ein und komm später darauf zurück. Jedes Mal, wenn du „Nächster Schritt“ drückst, kommen die gerade erledigte Übung und deine fünf Antworten in diese Datei und ins Protokoll rechts im Fenster; das Programm geht erst weiter, wenn in allen fünf Feldern eine Antwort steht. Der Knopf „Öffnen“ öffnet die Datei. Deine Ideendatei ist reiner Text: Bewahr sie so auf, dass nur du sie lesen kannst, und lass alles weg, was andere nicht sehen sollen. Lies die Datei am Ende einer Sitzung durch und besprich deine Antworten mit jemandem, dem du vertraust: Im Gespräch wird aus einer groben Idee oft eine gute.</translation>
    </message>
    <message>
        <source>Creativity has two sides: problem identification, finding out what the problem really is, and idea generation, finding ways to solve it. Both differ from innovation, which is putting ideas into practice. By default the program draws exercises of both kinds; to work on one side alone, tick &quot;Problem Identification Only&quot; or &quot;Solution Generation Only&quot;. Do not be tempted to skip the analysis of the problem: a well-defined problem is half solved, and many good solutions fail only because they answer the wrong question.</source>
        <translation>Kreativität hat zwei Seiten: das Erkennen von Problemen, also herauszufinden, worin das Problem wirklich besteht, und das Finden von Ideen, die es lösen. Beides ist etwas anderes als Innovation, das Umsetzen von Ideen in die Praxis. Standardmäßig wählt das Programm Übungen beider Arten; willst du nur an einer Seite arbeiten, hak „Nur Problem erkennen“ oder „Nur Lösungen finden“ an. Lass dich nicht dazu verleiten, die Analyse des Problems zu überspringen: Ein gut definiertes Problem ist halb gelöst, und viele gute Lösungen scheitern nur, weil sie die falsche Frage beantworten.</translation>
    </message>
    <message>
        <source>To give yourself a time limit, tick &quot;Set Timer&quot; and type the number of minutes in figures, for example 5 for one exercise. When the time is up, the program tells you and clears the tick. &quot;Cancel Timer&quot; stops the timer but leaves &quot;Set Timer&quot; ticked, so a new timer takes two clicks on &quot;Set Timer&quot;: the first clears the tick, the second asks for the minutes. A new timer counts on from where the cancelled one stopped, so give it the total time you want. Working against the clock keeps you from lingering, and with practice you will find yourself getting faster. Some exercises ask you to go out and do something, and these may not suit a time limit: when one of them comes up, note in the boxes what you will do and move on.</source>
        <translation>Willst du dir ein Zeitlimit setzen, hak „Timer stellen“ an und gib die Minuten als Zahl ein, zum Beispiel 5 für eine Übung. Ist die Zeit um, sagt dir das Programm Bescheid und nimmt das Häkchen weg. „Timer aus“ hält den Timer an, lässt „Timer stellen“ aber angehakt; ein neuer Timer braucht daher zwei Klicks auf „Timer stellen“: Der erste nimmt das Häkchen weg, der zweite fragt nach den Minuten. Ein neuer Timer zählt dort weiter, wo der abgebrochene stehen geblieben ist; gib ihm also die gesamte Zeit, die du willst. Gegen die Uhr zu arbeiten hält dich vom Trödeln ab, und mit der Zeit wirst du merken, dass du schneller wirst. Manche Übungen verlangen, dass du hinausgehst und etwas tust, und vertragen sich schlecht mit einem Zeitlimit: Kommt eine davon, notiere in den Feldern, was du tun wirst, und mach weiter.</translation>
    </message>
    <message>
        <source>Some exercises use pictures or word lists, and the program opens them for you when they do. You can also open them yourself at any time for extra stimulation: tick &quot;Cartoons&quot;, &quot;Environments&quot;, &quot;Animals&quot;, &quot;People&quot;, &quot;Texture&quot;, &quot;Light&quot; or &quot;Kaleidoscopes&quot; for a window of pictures, or &quot;Words&quot; or &quot;Confusion&quot; for a window of words, and let what you see spark associations with your problem. Closing a window clears its check box, and every press of &quot;Start&quot; or &quot;Next Step&quot; closes the picture and word windows, even a press that does not move you on. Tick &quot;Increasing Creative Output&quot; for a chart of the process that makes a bright idea more likely, from identifying the problem to letting your unconscious mind take over; the box clears itself at once, and the chart stays open from one exercise to the next until you close it.</source>
        <translation>Manche Übungen arbeiten mit Bildern oder Wortlisten, und das Programm öffnet sie dann für dich. Du kannst sie aber auch jederzeit selbst öffnen, um dir zusätzliche Anregungen zu holen: Hak „Cartoons“, „Landschaften“, „Tiere“, „Leute“, „Texturen“, „Licht“ oder „Kaleidoskope“ an für ein Fenster mit Bildern oder „Wörter“ oder „Wirrwarr“ für ein Fenster mit Wörtern, und lass das, was du siehst, Assoziationen zu deinem Problem wecken. Schließt du ein Fenster, verschwindet sein Häkchen, und jeder Druck auf „Start“ oder „Nächster Schritt“ schließt die Bild- und Wortfenster, auch einer, der dich nicht weiterbringt. Hak „Mehr Kreativität“ an für ein Schaubild des Prozesses, der einen Geistesblitz wahrscheinlicher macht, vom Erkennen des Problems bis dahin, dass dein Unbewusstes übernimmt; das Häkchen verschwindet sofort wieder, und das Schaubild bleibt von Übung zu Übung offen, bis du es schließt.</translation>
    </message>
    <message>
        <source>Above all, have fun. Go for off-the-wall ideas rather than clever ones: a wild idea can always be tamed, but a dull one rarely comes to life. If the exercises make you laugh, they are working, because laughter is a sign that your mind has left its usual tracks.</source>
        <translation>Vor allem: Hab Spaß. Setz lieber auf schräge als auf clevere Ideen: Eine wilde Idee lässt sich immer zähmen, aber eine langweilige erwacht selten zum Leben. Bringen dich die Übungen zum Lachen, dann wirken sie, denn Lachen zeigt, dass dein Kopf seine gewohnten Bahnen verlassen hat.</translation>
    </message>
    <message>
        <source>It also helps to understand the principles behind creativity and innovation. Our study, %1, available at %2, discusses them. Among the issues it explores are these:</source>
        <translation>Es hilft auch, die Prinzipien hinter Kreativität und Innovation zu verstehen. Unsere Studie %1, erhältlich unter %2, behandelt sie. Unter anderem geht sie diesen Fragen nach:</translation>
    </message>
    <message>
        <source>...What is the difference between creativity and innovation?</source>
        <translation>…Worin unterscheiden sich Kreativität und Innovation?</translation>
    </message>
    <message>
        <source>...What traits do creative people have in common?</source>
        <translation>…Welche Eigenschaften haben kreative Menschen gemeinsam?</translation>
    </message>
    <message>
        <source>...Can creativity be learned?</source>
        <translation>…Kann man Kreativität lernen?</translation>
    </message>
    <message>
        <source>...Why does motivation matter more than nature or nurture?</source>
        <translation>…Warum zählt Motivation mehr als Anlage oder Umwelt?</translation>
    </message>
    <message>
        <source>...What blocks creativity, and how can the mind be unblocked?</source>
        <translation>…Was blockiert Kreativität, und wie löst man Blockaden im Kopf?</translation>
    </message>
    <message>
        <source>...Which organisational structures foster creativity?</source>
        <translation>…Welche Organisationsstrukturen fördern Kreativität?</translation>
    </message>
    <message>
        <source>...What is the most effective structure for a creative team?</source>
        <translation>…Wie ist ein kreatives Team am wirksamsten aufgebaut?</translation>
    </message>
    <message>
        <source>...What role does knowledge play in creativity?</source>
        <translation>…Welche Rolle spielt Wissen für die Kreativität?</translation>
    </message>
    <message>
        <source>...How does radical creativity differ from incremental creativity?</source>
        <translation>…Wie unterscheidet sich radikale von schrittweiser Kreativität?</translation>
    </message>
    <message>
        <source>...Do structure and clear goals achieve more than simply being asked to do one&apos;s best?</source>
        <translation>…Erreichen Struktur und klare Ziele mehr als die bloße Bitte, sein Bestes zu geben?</translation>
    </message>
    <message>
        <source>...Is there a process that makes insight more likely?</source>
        <translation>…Gibt es einen Prozess, der Einsicht wahrscheinlicher macht?</translation>
    </message>
    <message>
        <source>...How should the value of an idea be judged?</source>
        <translation>…Wie sollte man den Wert einer Idee beurteilen?</translation>
    </message>
    <message>
        <source>Please send suggestions, issues etc... to %1</source>
        <translation>Schick Vorschläge, Probleme usw. bitte an %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A creativity workshop for one person: one exercise at a time, five written answers each, kept in a plain-text ideas file.</source>
        <translation>Ein Kreativitäts-Workshop für eine Person: eine Übung nach der anderen, zu jeder fünf schriftliche Antworten, festgehalten in einer einfachen Textdatei.</translation>
    </message>
</context>
<context>
    <name>recovery</name>
    <message>
        <source>Brightmill found a safety copy of unrecorded answers that it cannot put back. It is kept, unchanged, as:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Brightmill fand eine Sicherungskopie nicht festgehaltener Antworten, die es nicht zurückholen kann. Sie liegt unverändert hier:<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Unrecorded answers from Brightmill on another computer are kept in this folder:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
They are put back here once Brightmill has not used them there for a day.</source>
        <translation>Nicht festgehaltene Antworten aus Brightmill auf einem anderen Computer liegen in diesem Ordner:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Sie werden hierher zurückgeholt, sobald Brightmill sie dort einen Tag lang nicht benutzt hat.</translation>
    </message>
</context>
<context>
    <name>settingsstore</name>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Der Ordner %1 ließ sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei ließ sich nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>stimuli</name>
    <message>
        <source>picture language</source>
        <extracomment>The code of this language, as in the charts&apos; file names (Picture1.de.gif): &quot;de&quot; for German.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>A snowman waving in the snow</source>
        <translation>Ein Schneemann winkt im Schnee</translation>
    </message>
    <message>
        <source>A pirate with a parrot</source>
        <translation>Ein Pirat mit einem Papagei</translation>
    </message>
    <message>
        <source>A dog with a bone, wagging</source>
        <translation>Ein wedelnder Hund mit Knochen</translation>
    </message>
    <message>
        <source>A chef tossing a pancake</source>
        <translation>Ein Koch wirft Pfannkuchen hoch</translation>
    </message>
    <message>
        <source>A frog jumping off a lily pad</source>
        <translation>Ein Frosch springt vom Seerosenblatt</translation>
    </message>
    <message>
        <source>A wizard casting a sparkly spell</source>
        <translation>Ein Zauberer mit funkelndem Zauber</translation>
    </message>
    <message>
        <source>A clown juggling three balls</source>
        <translation>Ein Clown jongliert mit drei Bällen</translation>
    </message>
    <message>
        <source>A crab snapping its claws</source>
        <translation>Eine Krabbe schnappt mit Scheren</translation>
    </message>
    <message>
        <source>A chick peeping out of its egg</source>
        <translation>Ein Küken schaut aus seinem Ei</translation>
    </message>
    <message>
        <source>A cactus dancing in its pot</source>
        <translation>Ein Kaktus tanzt in seinem Topf</translation>
    </message>
    <message>
        <source>A cheeky ghost saying boo</source>
        <translation>Ein frecher Geist ruft „Buh!“</translation>
    </message>
    <message>
        <source>A long-necked dinosaur munching a leaf</source>
        <translation>Ein Langhalsdinosaurier mampft ein Blatt</translation>
    </message>
    <message>
        <source>A kid superhero with a flapping cape</source>
        <translation>Ein kleiner Superheld mit flatterndem Umhang</translation>
    </message>
    <message>
        <source>A robot waving hello</source>
        <translation>Ein Roboter winkt zum Gruß</translation>
    </message>
    <message>
        <source>A furry monster munching a cookie</source>
        <translation>Ein zotteliges Monster mampft einen Keks</translation>
    </message>
    <message>
        <source>A pig flying on little wings</source>
        <translation>Ein Schwein fliegt mit Flügelchen</translation>
    </message>
    <message>
        <source>A startled chicken jumping</source>
        <translation>Ein erschrockenes Huhn springt</translation>
    </message>
    <message>
        <source>An alien waving from its flying saucer</source>
        <translation>Ein Außerirdischer winkt aus seiner Untertasse</translation>
    </message>
    <message>
        <source>A ginger cat blinking</source>
        <translation>Eine rote Katze blinzelt</translation>
    </message>
    <message>
        <source>A penguin wobbling on ice skates</source>
        <translation>Ein Pinguin wackelt auf Schlittschuhen</translation>
    </message>
    <message>
        <source>An octopus waving its arms</source>
        <translation>Ein Krake winkt mit den Armen</translation>
    </message>
    <message>
        <source>A hippo ballerina spinning on tiptoe</source>
        <translation>Eine Nilpferd-Ballerina dreht Pirouetten</translation>
    </message>
    <message>
        <source>A giraffe chewing a leaf</source>
        <translation>Eine Giraffe kaut ein Blatt</translation>
    </message>
    <message>
        <source>Sea cliffs above a blue ocean</source>
        <translation>Steilküste über blauem Meer</translation>
    </message>
    <message>
        <source>Desert dunes at sunset</source>
        <translation>Wüstendünen im Abendrot</translation>
    </message>
    <message>
        <source>Pine forest under a blue sky</source>
        <translation>Kiefernwald unter blauem Himmel</translation>
    </message>
    <message>
        <source>Snowy mountains above an alpine lake</source>
        <translation>Verschneite Berge über einem Bergsee</translation>
    </message>
    <message>
        <source>City skyline at night</source>
        <translation>Stadtsilhouette bei Nacht</translation>
    </message>
    <message>
        <source>Log cabin in a snowfield</source>
        <translation>Blockhütte im Schneefeld</translation>
    </message>
    <message>
        <source>Lone tree in a wheat field</source>
        <translation>Einsamer Baum im Weizenfeld</translation>
    </message>
    <message>
        <source>Erupting volcano with lava</source>
        <translation>Ausbrechender Vulkan mit Lava</translation>
    </message>
    <message>
        <source>Palm tree on a tropical beach</source>
        <translation>Palme an einem Tropenstrand</translation>
    </message>
    <message>
        <source>Waterfall into a misty pool</source>
        <translation>Wasserfall in ein dunstiges Becken</translation>
    </message>
    <message>
        <source>Lake at dawn with reflections</source>
        <translation>See im Morgengrauen mit Spiegelungen</translation>
    </message>
    <message>
        <source>Farmhouse among rolling green hills</source>
        <translation>Bauernhaus zwischen sanften grünen Hügeln</translation>
    </message>
    <message>
        <source>River winding through a green valley</source>
        <translation>Fluss schlängelt sich durch ein grünes Tal</translation>
    </message>
    <message>
        <source>Red rock canyon with a river</source>
        <translation>Roter Felscanyon mit Fluss</translation>
    </message>
    <message>
        <source>Autumn woodland with fallen leaves</source>
        <translation>Herbstwald mit gefallenem Laub</translation>
    </message>
    <message>
        <source>Iceberg under the northern lights</source>
        <translation>Eisberg unter Polarlichtern</translation>
    </message>
    <message>
        <source>A whale spouting in the ocean</source>
        <translation>Ein Wal bläst im Meer eine Fontäne</translation>
    </message>
    <message>
        <source>A giraffe beside an acacia tree</source>
        <translation>Eine Giraffe neben einer Akazie</translation>
    </message>
    <message>
        <source>A tortoise walking on the sand</source>
        <translation>Eine Schildkröte läuft über den Sand</translation>
    </message>
    <message>
        <source>An elephant by a waterhole</source>
        <translation>Ein Elefant an einem Wasserloch</translation>
    </message>
    <message>
        <source>A frog on a lily pad</source>
        <translation>Frosch auf Seerosenblatt</translation>
    </message>
    <message>
        <source>A lion on the savanna</source>
        <translation>Ein Löwe in der Savanne</translation>
    </message>
    <message>
        <source>A rabbit sitting in the grass</source>
        <translation>Ein Kaninchen sitzt im Gras</translation>
    </message>
    <message>
        <source>A zebra on the grassland</source>
        <translation>Ein Zebra im Grasland</translation>
    </message>
    <message>
        <source>An octopus on the sea floor</source>
        <translation>Ein Krake auf dem Meeresgrund</translation>
    </message>
    <message>
        <source>An owl on a branch at night</source>
        <translation>Eine Eule nachts auf einem Ast</translation>
    </message>
    <message>
        <source>A fox sitting in autumn leaves</source>
        <translation>Ein Fuchs sitzt im Herbstlaub</translation>
    </message>
    <message>
        <source>A horse in a meadow</source>
        <translation>Ein Pferd auf der Weide</translation>
    </message>
    <message>
        <source>A flamingo standing in a lagoon</source>
        <translation>Ein Flamingo steht in einer Lagune</translation>
    </message>
    <message>
        <source>A dog playing on the lawn</source>
        <translation>Ein Hund spielt auf dem Rasen</translation>
    </message>
    <message>
        <source>A parrot perched on a branch</source>
        <translation>Ein Papagei sitzt auf einem Ast</translation>
    </message>
    <message>
        <source>A cat sitting on a rug</source>
        <translation>Eine Katze auf dem Teppich</translation>
    </message>
    <message>
        <source>A butterfly resting on a flower</source>
        <translation>Ein Schmetterling ruht auf einer Blüte</translation>
    </message>
    <message>
        <source>A brown bear by a river</source>
        <translation>Ein Braunbär an einem Fluss</translation>
    </message>
    <message>
        <source>A penguin on the ice</source>
        <translation>Ein Pinguin auf dem Eis</translation>
    </message>
    <message>
        <source>Two men riding camels in the desert</source>
        <translation>Zwei Männer auf Kamelen in der Wüste</translation>
    </message>
    <message>
        <source>A man standing alone in a field</source>
        <translation>Ein Mann steht allein auf einem Feld</translation>
    </message>
    <message>
        <source>A child flying a kite</source>
        <translation>Kind lässt Drachen steigen</translation>
    </message>
    <message>
        <source>A chef cooking at the stove</source>
        <translation>Ein Koch kocht am Herd</translation>
    </message>
    <message>
        <source>A woman reading on a park bench</source>
        <translation>Eine Frau liest auf einer Parkbank</translation>
    </message>
    <message>
        <source>A cyclist on a country road</source>
        <translation>Ein Radfahrer auf einer Landstraße</translation>
    </message>
    <message>
        <source>A musician playing the guitar</source>
        <translation>Ein Musiker spielt Gitarre</translation>
    </message>
    <message>
        <source>A family having a picnic</source>
        <translation>Eine Familie macht Picknick</translation>
    </message>
    <message>
        <source>A runner on the track</source>
        <translation>Ein Läufer auf der Bahn</translation>
    </message>
    <message>
        <source>A painter at an easel</source>
        <translation>Ein Maler an der Staffelei</translation>
    </message>
    <message>
        <source>A gardener watering the flowers</source>
        <translation>Ein Gärtner gießt die Blumen</translation>
    </message>
    <message>
        <source>A teacher at the blackboard</source>
        <translation>Ein Lehrer an der Tafel</translation>
    </message>
    <message>
        <source>A diver swimming among fish</source>
        <translation>Ein Taucher zwischen Fischen</translation>
    </message>
    <message>
        <source>A couple dancing together</source>
        <translation>Ein Paar tanzt miteinander</translation>
    </message>
    <message>
        <source>A fisherman in a rowing boat</source>
        <translation>Ein Angler in einem Ruderboot</translation>
    </message>
    <message>
        <source>An elderly couple walking arm in arm</source>
        <translation>Ein älteres Paar geht Arm in Arm</translation>
    </message>
    <message>
        <source>A doctor with a clipboard</source>
        <translation>Ein Arzt mit Klemmbrett</translation>
    </message>
    <message>
        <source>A mountaineer near the summit</source>
        <translation>Ein Bergsteiger kurz vor dem Gipfel</translation>
    </message>
    <message>
        <source>A skateboarder jumping in the street</source>
        <translation>Ein Skateboarder springt auf der Straße</translation>
    </message>
    <message>
        <source>A girl walking her dog</source>
        <translation>Ein Mädchen mit seinem Hund</translation>
    </message>
    <message>
        <source>Soap bubbles on blue water</source>
        <translation>Seifenblasen auf blauem Wasser</translation>
    </message>
    <message>
        <source>Furrowed tree bark with lichen</source>
        <translation>Rissige Baumrinde mit Flechten</translation>
    </message>
    <message>
        <source>Woven indigo and cream cloth</source>
        <translation>Gewebter Stoff in Indigo und Creme</translation>
    </message>
    <message>
        <source>Planks of warm wood grain</source>
        <translation>Bretter mit warmer Holzmaserung</translation>
    </message>
    <message>
        <source>Old stone wall with mortar</source>
        <translation>Alte Steinmauer mit Mörtel</translation>
    </message>
    <message>
        <source>Cushion of green moss</source>
        <translation>Polster aus grünem Moos</translation>
    </message>
    <message>
        <source>Sand ripples with shells</source>
        <translation>Sandrippeln mit Muscheln</translation>
    </message>
    <message>
        <source>Crumpled sheet of notebook paper</source>
        <translation>Zerknülltes Blatt Notizpapier</translation>
    </message>
    <message>
        <source>Rust on blue painted steel</source>
        <translation>Rost auf blau lackiertem Stahl</translation>
    </message>
    <message>
        <source>Stitched brown leather</source>
        <translation>Genähtes braunes Leder</translation>
    </message>
    <message>
        <source>Brushed steel plate with screws</source>
        <translation>Gebürstete Stahlplatte mit Schrauben</translation>
    </message>
    <message>
        <source>Cracked dry mud</source>
        <translation>Rissiger Schlamm</translation>
    </message>
    <message>
        <source>Crescent moon and starry sky</source>
        <translation>Mondsichel und Sternenhimmel</translation>
    </message>
    <message>
        <source>Sunset glow over the sea</source>
        <translation>Abendrot über dem Meer</translation>
    </message>
    <message>
        <source>Prism splitting light into colours</source>
        <translation>Prisma zerlegt Licht in Farben</translation>
    </message>
    <message>
        <source>Candle flame in the dark</source>
        <translation>Kerzenflamme im Dunkeln</translation>
    </message>
    <message>
        <source>Fireworks over a city river</source>
        <translation>Feuerwerk über einem Stadtfluss</translation>
    </message>
    <message>
        <source>Sunbeams through a misty forest</source>
        <translation>Sonnenstrahlen im nebligen Wald</translation>
    </message>
    <message>
        <source>Rainbow over green hills</source>
        <translation>Regenbogen über grünen Hügeln</translation>
    </message>
    <message>
        <source>Sunburst through storm clouds</source>
        <translation>Sonne bricht durch Gewitterwolken</translation>
    </message>
    <message>
        <source>Lighthouse beam at night</source>
        <translation>Leuchtturmstrahl bei Nacht</translation>
    </message>
    <message>
        <source>Bokeh of coloured lights</source>
        <translation>Verschwommene bunte Lichter</translation>
    </message>
    <message>
        <source>Neon heart and star glowing</source>
        <translation>Neonherz und Neonstern leuchten</translation>
    </message>
    <message>
        <source>Lamp-lit window at night</source>
        <translation>Erleuchtetes Fenster bei Nacht</translation>
    </message>
    <message>
        <source>Kaleidoscope star of ruby and gold</source>
        <translation>Kaleidoskopstern in Rubinrot und Gold</translation>
    </message>
    <message>
        <source>Sapphire and emerald kaleidoscope rosette</source>
        <translation>Kaleidoskoprosette in Saphir und Smaragd</translation>
    </message>
    <message>
        <source>Amethyst kaleidoscope flower</source>
        <translation>Kaleidoskopblume in Amethyst</translation>
    </message>
    <message>
        <source>Peacock teal and saffron kaleidoscope</source>
        <translation>Kaleidoskop in Pfauenblau und Safran</translation>
    </message>
    <message>
        <source>Sunset orange kaleidoscope mandala</source>
        <translation>Kaleidoskopmandala in Abendrot</translation>
    </message>
    <message>
        <source>Ice blue crystal kaleidoscope</source>
        <translation>Eisblaues Kristallkaleidoskop</translation>
    </message>
    <message>
        <source>Citrus green and orange kaleidoscope</source>
        <translation>Kaleidoskop in Zitrusgrün und Orange</translation>
    </message>
    <message>
        <source>Electric magenta and cyan kaleidoscope</source>
        <translation>Kaleidoskop in grellem Magenta und Cyan</translation>
    </message>
    <message>
        <source>Autumn amber stained-glass kaleidoscope</source>
        <translation>Herbstliches Buntglaskaleidoskop in Bernstein</translation>
    </message>
    <message>
        <source>Rose quartz and lavender kaleidoscope</source>
        <translation>Kaleidoskop in Rosenquarz und Lavendel</translation>
    </message>
    <message>
        <source>Turquoise and topaz kaleidoscope</source>
        <translation>Kaleidoskop in Türkis und Topas</translation>
    </message>
    <message>
        <source>Jade, ruby and gold kaleidoscope</source>
        <translation>Kaleidoskop in Jade, Rubin und Gold</translation>
    </message>
    <message>
        <source>Concept fan, a worked example. The problem: Reduce traffic in town. Solutions fanning out from it: Car sharing; Better buses; Cycle lanes; Park and ride; Road tolls. Why? Broader concept: Fewer journeys. Ideas fanning out from it: Work from home; Local shops; Online delivery; Walk to school. Stuck? Step back from the problem to a broader concept (ask &quot;why?&quot;), then fan out new ideas from that concept as well as from the problem.</source>
        <translation>Konzeptfächer, ein ausgearbeitetes Beispiel. Das Problem: Stadtverkehr verringern. Lösungen, die sich davon auffächern: Carsharing; Bessere Busse; Radwege; Park &amp; Ride; Straßenmaut. Warum? Übergeordnetes Konzept: Weniger Fahrten. Ideen, die sich davon auffächern: Homeoffice; Läden vor Ort; Lieferdienste; Schulweg zu Fuß. Festgefahren? Geh vom Problem einen Schritt zurück zu einem übergeordneten Konzept (frag „Warum?“) und fächere dann neue Ideen aus diesem Konzept auf, ebenso wie aus dem Problem.</translation>
    </message>
    <message>
        <source>The process leading to insight. Aha! or eureka: how to make the bright idea more likely. 1, Identify the problem. 2, Gather information. 3, Work on it hard. 4, Step away. 5, Keep thinking about it. Over stages 3 to 5: Let the unconscious mind take over. Feedback: go back and forth between the stages as often as needed until the insight comes.</source>
        <translation>Der Weg zur Einsicht. Aha! oder Heureka: So wird der Geistesblitz wahrscheinlicher. 1, Problem erkennen. 2, Informationen sammeln. 3, Intensiv arbeiten. 4, Loslassen. 5, Weiter nachdenken. In Phase 3 bis 5: Das Unbewusste arbeiten lassen. Feedback: Zwischen den Phasen so oft wie nötig hin und her gehen, bis die Einsicht kommt.</translation>
    </message>
    <message>
        <source>Themes. How can the museum attract more visitors? Exhibits: Hands-on displays; Night tours. Events: Family days; Late openings. Publicity: Posters in town; Social media. Comfort: More seating; Better café. Prices: Family tickets; Free Sundays.</source>
        <translation>Themen. Wie lockt das Museum mehr Besucher an? Exponate: Mitmach-Stationen; Nachttouren. Events: Familientage; Spät geöffnet. Werbung: Stadtplakate; Soziale Medien. Komfort: Mehr Sitzbänke; Besseres Café. Preise: Familienkarten; Sonntag gratis.</translation>
    </message>
    <message>
        <source>Concept fan: reducing traffic in town</source>
        <translation>Konzeptfächer: weniger Stadtverkehr</translation>
    </message>
    <message>
        <source>Five stages leading to insight</source>
        <translation>Fünf Phasen auf dem Weg zur Einsicht</translation>
    </message>
    <message>
        <source>Themes and ideas around a problem</source>
        <translation>Themen und Ideen rund um ein Problem</translation>
    </message>
    <message>
        <source>Cartoons</source>
        <translation>Cartoons</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Landschaften</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Menschen</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Kaleidoscopes</source>
        <translation>Kaleidoskope</translation>
    </message>
    <message>
        <source>Concept Fan</source>
        <translation>Konzeptfächer</translation>
    </message>
    <message>
        <source>The process leading to insight, aha! or eureka</source>
        <translation>Der Weg zur Einsicht: Aha! oder Heureka</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>TRISIVE            SPACKET            COMPUCCINO         TORTS-CROT         </source>
        <translation>DREISIV            KLETTKRÖNCHEN      BIMM-BAMMLER       MONDTACKER         </translation>
    </message>
    <message>
        <source>BREAKFASTRONOMY    UMBRELLAVATOR      GIGGLEPHONE        SNOWBURGER         </source>
        <translation>TEPPICHOLOGIE      FENSTERNSCHNUPPE   KISSENSCHAFT       FERNSAUGER         </translation>
    </message>
    <message>
        <source>PENCILLATION       MOONSTAPLER        TELEVACUUM         CARPETOLOGY        </source>
        <translation>BLEISTIFTUNG       TORTEN-KROTT       SCHNEEBULETTE      MÜSLIMONADE        </translation>
    </message>
    <message>
        <source>DOORKNOBBLE        FLUTTERMILK        SANDWICHERY        PLINK-PLONKER      </source>
        <translation>TÜRKNAUFLAUF       FLATTERMILCH       STAUBPANTHER       LAPTOPFKUCHEN      </translation>
    </message>
    <message>
        <source>GRUMBLESTONE       TOASTERPILLAR      MUFFINTOSH         CLOCKODILE         </source>
        <translation>GRUMMELSTEIN       KLAVIERSTRAUSS     MUFFINSTERNIS      KNÖDELBERG         </translation>
    </message>
    <message>
        <source>BICYCLOPS          NOODLEBERG         HAMMOCKUP          WINDOWPANGO        </source>
        <translation>FAHRRADIESCHEN     WECKODIL           HÄNGEMATTERHORN    SCHIRMPANSE        </translation>
    </message>
    <message>
        <source>BUTTERFLANNEL      SPROCKETEER        ZIGZAGORA          PILLOWCRAFT        </source>
        <translation>SCHMETTERFLANELL   RETTICHSCHILD      ZICKZACKOLADE      KICHERFONIE        </translation>
    </message>
    <message>
        <source>TEAPOTAMUS         KETTLEWICK         DRIZZLEWORT        VELCROWN           </source>
        <translation>TEEKANNILPFERD     FINGERHUTOMAT      PFLAUMENSCHIRM     ALLJACKE           </translation>
    </message>
    <message>
        <source>BLIMPSHIRE         CRUMPLEFOOT        SOCKOMATIC         PIANOSTRICH        </source>
        <translation>BALLONHAUSEN       WISCH-WASCHEL      SOCKOMAT           TOASTERAUPE        </translation>
    </message>
    <message>
        <source>MARMALADDER        SPAGHETTIQUETTE    GARDENIGHT         THIMBLETRON        </source>
        <translation>VANILLOGRAMM       SPAGHETTIKETTE     VULKANAPEE         KESSELDOCHT        </translation>
    </message>
    <message>
        <source>BISCUITECTURE      HOOPLANET          CACTUSHION         PUDDLEGRAPH        </source>
        <translation>KEKSITEKTUR        HULAHUPLANET       SCHNURRBARTOFFEL   NIESELKRAUT        </translation>
    </message>
    <message>
        <source>WOBBLESCOPE        JELLYPHANT         FRIZZBANG          MOP-DRIZZLE        </source>
        <translation>SCHORNSTEINYLON    GELEEFANT          KRISSELKNALL       KNITTERFUSS        </translation>
    </message>
    <message>
        <source>LANTERNOON         PARSNIPPET         QUIBBLEWAX         RADISHIELD         </source>
        <translation>LATERNACHMITTAG    RÜBENSCHNIPSEL     ZANKWACHS          ZAHNRADLER         </translation>
    </message>
    <message>
        <source>SCRIBBLEDOME       TANGLEFORK         OCTOPUSHCART       VANILLAGRAM        </source>
        <translation>KRITZELKUPPEL      KNÄUELGABEL        TINTENFISCHUBKARRE MARMELEITER        </translation>
    </message>
    <message>
        <source>HICCUPBOARD        WAFFLEMENT         TRUMPETIZE         BLUSTERMELON       </source>
        <translation>SCHLUCKAUFSCHRANK  WAFFELEMENT        TROMPETIEREN       BRAUSEMELONE       </translation>
    </message>
    <message>
        <source>SQUELCHPOT         FIDDLEBRICK        PANCAKEWAY         NIMBLOID           </source>
        <translation>QUATSCHTOPF        GEIGENZIEGEL       PFANNKUCHENWEG     FLINKOID           </translation>
    </message>
    <message>
        <source>CORKSCRUMPET       GLOBBERNOCK        SNUFFLEDRUM        PRISMOTIC          </source>
        <translation>KORKENZIEGE        KLECKSNOCKERL      SCHNÜFFELTROMMEL   STULLERIE          </translation>
    </message>
    <message>
        <source>LOBSTERISK         MAGNETTLE          OVENTURE           PLUMBRELLA         </source>
        <translation>HUMMERISKUS        MAGNESSEL          OFENTEUER          PFÜTZOGRAF         </translation>
    </message>
    <message>
        <source>ROOFTOPPLE         SHOEHORNET         TICKLEBOX          DUSTPANTHER        </source>
        <translation>DACHRINNSAL        SCHUHORNISSE       KITZELKISTE        PRISMOTISCH        </translation>
    </message>
    <message>
        <source>FOGHORNAMENT       KANGAROOSTER       MEADOWMATIC        NUTCRACKLE         </source>
        <translation>NEBELHORNAMENT     KÄNGURUHAHN        WIESENMATIK        GARTENACHT         </translation>
    </message>
    <message>
        <source>QUILTIMATE         SPIN-WHISTLE       TROMBONEMEAL       WHISKEROO          </source>
        <translation>FLICKENDUFT        KREISEL-PFIFF      POSAUNENBREI       KAKTUSSEL          </translation>
    </message>
    <message>
        <source>YODELBOAT          ZEPPELINEN         BRAMBLOCK          CHIMNEYLON         </source>
        <translation>JODELBOOT          ZITRONOLITH        BROMBEERBLOCK      WACKELSKOP         </translation>
    </message>
    <message>
        <source>DOMINOODLE         ELBOWTIE           FLAMINGOLF         GRAVYTATION        </source>
        <translation>DOMINUDEL          ELLBOGENFLIEGE     FLAMINGOLF         NUSSKNISTER        </translation>
    </message>
    <message>
        <source>HUMDRUMSTICK       INKWELLINGTON      JIGSAWDUST         LEMONOLITH         </source>
        <translation>ALLTAGSTROMMEL     TINTENFASSADE      PUZZLESPÄNE        ZEPPELINSE         </translation>
    </message>
    <message>
        <source>MITTENSION         POCKETCHUP         SALT-FLUMMOX       VOLCANOPY          </source>
        <translation>FÄUSTLINGSPANNUNG  TASCHENKETCHUP     SALZ-FLUMMI        BRÜHKRAFT          </translation>
    </message>
    <message>
        <source>wafer tavern ohmmeter vinegar tortoise mongoose asphalt knapsack monsoon zenith pebble cauldron </source>
        <translation>Waffel Wirtshaus Messgerät Essig Schildkröte Erdmännchen Asphalt Rucksack Regenguss Gipfelkreuz Kieselstein Suppentopf </translation>
    </message>
    <message>
        <source>vanilla tapestry nutmeg bagpipe allergy quarry fountain questionnaire flannel fiddle ladybird </source>
        <translation>Vanille Wandteppich Muskatnuss Dudelsack Pflaster Steinbruch Springbrunnen Fragebogen Flanell Fiedel Marienkäfer </translation>
    </message>
    <message>
        <source>eyelash carousel satchel easel radish ventriloquist eggshell pagoda dagger ferret turnip doorbell </source>
        <translation>Wimper Karussell Schulranzen Staffelei Radieschen Bauchredner Eierschale Pagode Dolch Frettchen Steckrübe Türklingel </translation>
    </message>
    <message>
        <source>scaffold bicycle raisin necktie sleeve mantle gristle magnet ember valley jigsaw quicksand pigment </source>
        <translation>Baugerüst Tretroller Rosine Krawatte Ärmel Kaminsims Knorpel Büroklammer Glut Tal Puzzle Treibsand Wachsmalstift </translation>
    </message>
    <message>
        <source>tundra thimble icicle hiccup funnel yodel vineyard lemonade needle wheelbarrow beacon quagmire </source>
        <translation>Tundra Fingerhut Eiszapfen Schluckauf Trichter Jodler Weinberg Limonade Stecknadel Schubkarre Leuchtfeuer Sumpf </translation>
    </message>
    <message>
        <source>crater mildew anvil limestone overture lullaby yearling oboe overcoat detour jaguar meadow octopus </source>
        <translation>Krater Schimmel Amboss Kalkstein Ouvertüre Wiegenlied Fohlen Oboe Wintermantel Umleitung Jaguar Wiese Tintenfisch </translation>
    </message>
    <message>
        <source>rudder kettle mitten porcupine napkin lettuce wicker reindeer blossom kiosk biscuit orbit gargoyle daffodil garnish lantern dormitory geyser cactus quiver omelette sparrow rafter kernel buckle waistcoat dolphin utensil saffron mosaic ladle umbrella thermostat walnut javelin nightingale sandal ribbon anchovy pretzel fungus oyster saddle bellows warehouse trellis mustard quarantine skillet mackerel </source>
        <translation>Steuerruder Teekessel Fäustling Stachelschwein Serviette Kopfsalat Weidenkorb Rentier Kirschblüte Kiosk Butterkeks Umlaufbahn Wasserspeier Osterglocke Petersilie Laterne Schlafsaal Geysir Kaktus Köcher Omelett Spatz Dachbalken Kern Gürtelschnalle Weste Delfin Schneebesen Safran Mosaik Schöpfkelle Sonnenschirm Thermostat Walnuss Speer Nachtigall Sandale Schleife Sardelle Brezel Pilz Auster Sattel Blasebalg Lagerhalle Rankgitter Senf Wartezimmer Bratpfanne Makrele </translation>
    </message>
    <message>
        <source>falcon trapeze hammock handcuff elbow envelope snorkel telescope ivory vulture yoghurt blizzard windmill parachute fireplace wrinkle ambush xylophone nomad tassel ukulele scarecrow trombone jackpot iceberg chisel ledger lobster volcano pendulum upstairs escalator glacier nectar jester spindle parsnip udder uranium wizard tinsel velvet dungeon lighthouse gazelle waterfall rehearsal kindling haystack incense igloo tadpole quill pickle dandelion bucket paddle periscope yacht hurdle yolk chimney cinder galaxy sequin umpire juggler jellyfish abacus bonfire toboggan grasshopper sawdust cafeteria shovel fossil undertow almanac ripple furnace vestibule puddle teapot hatchet bramble marathon freckle velocity keyhole bulldozer whistle robin yarn quartz dimple ignition nozzle yeast barnacle hedgehog feather orchid harpoon nugget kilowatt kennel pulley roulette isotope zipper quilt candle verdict antler fable corkscrew goblet courgette cobbler oatmeal obelisk adverb riddle </source>
        <translation>Falke Trapez Hängematte Handschelle Ellbogen Postkarte Schnorchel Fernrohr Elfenbein Geier Joghurt Schneesturm Windmühle Fallschirm Kamin Falte Versteck Xylofon Wanderstock Quaste Ukulele Vogelscheuche Posaune Sparschwein Eisberg Meißel Kassenbuch Hummer Vulkan Pendel Treppenhaus Rolltreppe Gletscher Nektar Hofnarr Spindel Pastinake Euter Stecker Zauberer Lametta Samt Verlies Strandkorb Gazelle Wasserfall Notenständer Brennholz Heuhaufen Räucherstäbchen Schneeburg Kaulquappe Federkiel Gewürzgurke Pusteblume Gießkanne Paddel Periskop Jacht Hürde Eigelb Schornstein Asche Milchstraße Paillette Schiedsrichter Jongleur Qualle Zählrahmen Lagerfeuer Schlitten Grashüpfer Sägemehl Kantine Schaufel Fossil Brandung Kalender Pfütze Teekanne Beil Brombeere Laufschuh Sommersprosse Tachometer Schlüsselloch Planierraupe Trillerpfeife Rotkehlchen Garn Quarz Grübchen Zündschlüssel Düse Hefe Seepocke Igel Schwanenfeder Orchidee Harpune Goldklumpen Glühbirne Hundehütte Flaschenzug Glücksrad Reagenzglas Reißverschluss Flickendecke Teelicht Richterhammer Geweih Märchenbuch Korkenzieher Kelch Zucchini Schuster Haferbrei Obelisk Wörterbuch Rätselheft Wellenkamm Heizkessel Garderobe </translation>
    </message>
    <message>
        <source>horseshoe compass lozenge unicorn meteor kitchen gallop zodiac hyacinth rhubarb zither vapour gumdrop placental gravel hinge orchard lagoon inkwell earthquake salamander emerald muffin accordion insulin squirrel tricycle upholstery canopy pantry jasmine acorn cushion drizzle marble nostril thistle vortex microscope locket kayak wrench gondola jukebox cardigan penguin hermit sermon rickshaw yardstick </source>
        <translation>Hufeisen Kompass Hustenbonbon Einhorn Sternschnuppe Küchenschrank Reitstiefel Sternkarte Hyazinthe Rhabarber Zither Wasserdampf Gummibärchen Wickeltisch Kies Scharnier Obstgarten Lagune Tintenfass Erdbeben Salamander Smaragd Muffin Akkordeon Spritze Eichhörnchen Dreirad Polstersessel Markise Speisekammer Jasmin Eichel Sitzkissen Nieselregen Murmel Nasenloch Distel Strudel Mikroskop Medaillon Kajak Schraubenschlüssel Gondel Musikbox Strickjacke Pinguin Einsiedlerkrebs Kanzel Rikscha Zollstock </translation>
    </message>
    <message>
        <source>Animals </source>
        <translation>Tiere </translation>
    </message>
    <message>
        <source>Architecture </source>
        <translation>Architektur </translation>
    </message>
    <message>
        <source>Astronomy </source>
        <translation>Astronomie </translation>
    </message>
    <message>
        <source>Ballet </source>
        <translation>Ballett </translation>
    </message>
    <message>
        <source>Boats </source>
        <translation>Boote </translation>
    </message>
    <message>
        <source>Cars </source>
        <translation>Autos </translation>
    </message>
    <message>
        <source>Cooking </source>
        <translation>Kochen </translation>
    </message>
    <message>
        <source>Dinosaurs </source>
        <translation>Dinosaurier </translation>
    </message>
    <message>
        <source>Espionage </source>
        <translation>Spionage </translation>
    </message>
    <message>
        <source>Farming </source>
        <translation>Landwirtschaft </translation>
    </message>
    <message>
        <source>Gardening </source>
        <translation>Gärtnern </translation>
    </message>
    <message>
        <source>History </source>
        <translation>Geschichte </translation>
    </message>
    <message>
        <source>Insects </source>
        <translation>Insekten </translation>
    </message>
    <message>
        <source>Jazz </source>
        <translation>Jazz </translation>
    </message>
    <message>
        <source>Magic </source>
        <translation>Zauberei </translation>
    </message>
    <message>
        <source>Medicine </source>
        <translation>Medizin </translation>
    </message>
    <message>
        <source>Music </source>
        <translation>Musik </translation>
    </message>
    <message>
        <source>Photography </source>
        <translation>Fotografie </translation>
    </message>
    <message>
        <source>Sports </source>
        <translation>Sport </translation>
    </message>
    <message>
        <source>Weather </source>
        <translation>Wetter </translation>
    </message>
    <message>
        <source>1960s </source>
        <translation>1960er-Jahre </translation>
    </message>
    <message>
        <source>Advertising </source>
        <translation>Werbung </translation>
    </message>
    <message>
        <source>Board Games </source>
        <translation>Brettspiele </translation>
    </message>
    <message>
        <source>Castles </source>
        <translation>Burgen </translation>
    </message>
    <message>
        <source>Circus </source>
        <translation>Zirkus </translation>
    </message>
    <message>
        <source>Deserts </source>
        <translation>Wüsten </translation>
    </message>
    <message>
        <source>Fashion </source>
        <translation>Mode </translation>
    </message>
    <message>
        <source>Folk Tales </source>
        <translation>Volksmärchen </translation>
    </message>
    <message>
        <source>Geology </source>
        <translation>Geologie </translation>
    </message>
    <message>
        <source>Hospitals </source>
        <translation>Krankenhäuser </translation>
    </message>
    <message>
        <source>Knights </source>
        <translation>Ritter </translation>
    </message>
    <message>
        <source>Law </source>
        <translation>Recht </translation>
    </message>
    <message>
        <source>Mountains </source>
        <translation>Berge </translation>
    </message>
    <message>
        <source>Opera </source>
        <translation>Oper </translation>
    </message>
    <message>
        <source>Pirates </source>
        <translation>Piraten </translation>
    </message>
    <message>
        <source>Railways </source>
        <translation>Eisenbahn </translation>
    </message>
    <message>
        <source>Robots </source>
        <translation>Roboter </translation>
    </message>
    <message>
        <source>Space Travel </source>
        <translation>Raumfahrt </translation>
    </message>
    <message>
        <source>Television </source>
        <translation>Fernsehen </translation>
    </message>
    <message>
        <source>Volcanoes </source>
        <translation>Vulkane </translation>
    </message>
    <message>
        <source>Aircraft </source>
        <translation>Flugzeuge </translation>
    </message>
    <message>
        <source>Archaeology </source>
        <translation>Archäologie </translation>
    </message>
    <message>
        <source>Banking </source>
        <translation>Bankwesen </translation>
    </message>
    <message>
        <source>Birds </source>
        <translation>Vögel </translation>
    </message>
    <message>
        <source>Chemistry </source>
        <translation>Chemie </translation>
    </message>
    <message>
        <source>Comics </source>
        <translation>Comics </translation>
    </message>
    <message>
        <source>Dance </source>
        <translation>Tanz </translation>
    </message>
    <message>
        <source>Electricity </source>
        <translation>Elektrizität </translation>
    </message>
    <message>
        <source>Films </source>
        <translation>Filme </translation>
    </message>
    <message>
        <source>Flowers </source>
        <translation>Blumen </translation>
    </message>
    <message>
        <source>Genetics </source>
        <translation>Genetik </translation>
    </message>
    <message>
        <source>Horses </source>
        <translation>Pferde </translation>
    </message>
    <message>
        <source>Islands </source>
        <translation>Inseln </translation>
    </message>
    <message>
        <source>Knitting </source>
        <translation>Stricken </translation>
    </message>
    <message>
        <source>Literature </source>
        <translation>Literatur </translation>
    </message>
    <message>
        <source>Mythology </source>
        <translation>Mythologie </translation>
    </message>
    <message>
        <source>Oceans </source>
        <translation>Ozeane </translation>
    </message>
    <message>
        <source>Politics </source>
        <translation>Politik </translation>
    </message>
    <message>
        <source>Religion </source>
        <translation>Religion </translation>
    </message>
    <message>
        <source>Shipwrecks </source>
        <translation>Schiffswracks </translation>
    </message>
    <message>
        <source>Ancient Egypt </source>
        <translation>Altes Ägypten </translation>
    </message>
    <message>
        <source>Art </source>
        <translation>Kunst </translation>
    </message>
    <message>
        <source>Babies </source>
        <translation>Babys </translation>
    </message>
    <message>
        <source>Computers </source>
        <translation>Computer </translation>
    </message>
    <message>
        <source>Crime </source>
        <translation>Verbrechen </translation>
    </message>
    <message>
        <source>Education </source>
        <translation>Bildung </translation>
    </message>
    <message>
        <source>Fishing </source>
        <translation>Angeln </translation>
    </message>
    <message>
        <source>Food </source>
        <translation>Essen </translation>
    </message>
    <message>
        <source>Health </source>
        <translation>Gesundheit </translation>
    </message>
    <message>
        <source>Inventions </source>
        <translation>Erfindungen </translation>
    </message>
    <message>
        <source>Jungles </source>
        <translation>Dschungel </translation>
    </message>
    <message>
        <source>Money </source>
        <translation>Geld </translation>
    </message>
    <message>
        <source>Navigation </source>
        <translation>Navigation </translation>
    </message>
    <message>
        <source>Poetry </source>
        <translation>Lyrik </translation>
    </message>
    <message>
        <source>Prisons </source>
        <translation>Gefängnisse </translation>
    </message>
    <message>
        <source>Science Fiction </source>
        <translation>Science-Fiction </translation>
    </message>
    <message>
        <source>Theatre </source>
        <translation>Theater </translation>
    </message>
    <message>
        <source>Transport </source>
        <translation>Verkehr </translation>
    </message>
    <message>
        <source>Tribal Customs </source>
        <translation>Stammesbräuche </translation>
    </message>
    <message>
        <source>Weddings </source>
        <translation>Hochzeiten </translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>Erwachsener</translation>
    </message>
    <message>
        <source>Aeroplane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Airport</source>
        <translation>Flughafen</translation>
    </message>
    <message>
        <source>Alarm Clock</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <source>Apron</source>
        <translation>Schürze</translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation>Aquarium</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Asparagus</source>
        <translation>Spargel</translation>
    </message>
    <message>
        <source>Astronaut</source>
        <translation>Astronaut</translation>
    </message>
    <message>
        <source>Attic</source>
        <translation>Dachboden</translation>
    </message>
    <message>
        <source>Axe</source>
        <translation>Axt</translation>
    </message>
    <message>
        <source>Baby</source>
        <translation>Baby</translation>
    </message>
    <message>
        <source>Bakery</source>
        <translation>Bäckerei</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Luftballon</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>Bandage</source>
        <translation>Verband</translation>
    </message>
    <message>
        <source>Barn</source>
        <translation>Scheune</translation>
    </message>
    <message>
        <source>Basket</source>
        <translation>Korb</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Beach</source>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Bed</source>
        <translation>Bett</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>Fahrrad</translation>
    </message>
    <message>
        <source>Blanket</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Bottle</source>
        <translation>Flasche</translation>
    </message>
    <message>
        <source>Brick</source>
        <translation>Ziegelstein</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Eimer</translation>
    </message>
    <message>
        <source>Butcher</source>
        <translation>Metzger</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Kohl</translation>
    </message>
    <message>
        <source>Cake</source>
        <translation>Kuchen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Candle</source>
        <translation>Kerze</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Cardboard</source>
        <translation>Pappe</translation>
    </message>
    <message>
        <source>Carpet</source>
        <translation>Teppich</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Cave</source>
        <translation>Höhle</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Kette</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Stuhl</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Käse</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kirche</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Wolke</translation>
    </message>
    <message>
        <source>Coat</source>
        <translation>Mantel</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>Münze</translation>
    </message>
    <message>
        <source>Comb</source>
        <translation>Kamm</translation>
    </message>
    <message>
        <source>Concrete</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Baumwolle</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>Krone</translation>
    </message>
    <message>
        <source>Cup</source>
        <translation>Tasse</translation>
    </message>
    <message>
        <source>Dentist</source>
        <translation>Zahnarzt</translation>
    </message>
    <message>
        <source>Desert</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>Desk</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Doctor</source>
        <translation>Arzt</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>Trommel</translation>
    </message>
    <message>
        <source>Egg</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefant</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Envelope</source>
        <translation>Briefumschlag</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Auge</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Fabrik</translation>
    </message>
    <message>
        <source>Farmer</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>Feather</source>
        <translation>Feder</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>Zaun</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Fire Engine</source>
        <translation>Feuerwehrauto</translation>
    </message>
    <message>
        <source>Fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Fahne</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Blume</translation>
    </message>
    <message>
        <source>Fork</source>
        <translation>Gabel</translation>
    </message>
    <message>
        <source>Fountain</source>
        <translation>Brunnen</translation>
    </message>
    <message>
        <source>Fridge</source>
        <translation>Kühlschrank</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <source>Garden</source>
        <translation>Garten</translation>
    </message>
    <message>
        <source>Gate</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Gespenst</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Glove</source>
        <translation>Handschuh</translation>
    </message>
    <message>
        <source>Goat</source>
        <translation>Ziege</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Grandmother</source>
        <translation>Großmutter</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>Gitarre</translation>
    </message>
    <message>
        <source>Hair</source>
        <translation>Haar</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <source>Hat</source>
        <translation>Hut</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>Hubschrauber</translation>
    </message>
    <message>
        <source>Honey</source>
        <translation>Honig</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>Pferd</translation>
    </message>
    <message>
        <source>Hospital</source>
        <translation>Krankenhaus</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Ice-cream</source>
        <translation>Eiscreme</translation>
    </message>
    <message>
        <source>Igloo</source>
        <translation>Iglu</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>Tinte</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Jacket</source>
        <translation>Jacke</translation>
    </message>
    <message>
        <source>Jar</source>
        <translation>Einmachglas</translation>
    </message>
    <message>
        <source>Jelly</source>
        <translation>Götterspeise</translation>
    </message>
    <message>
        <source>Jewel</source>
        <translation>Juwel</translation>
    </message>
    <message>
        <source>Judge</source>
        <translation>Richter</translation>
    </message>
    <message>
        <source>Jug</source>
        <translation>Krug</translation>
    </message>
    <message>
        <source>Kaleidoscope</source>
        <translation>Kaleidoskop</translation>
    </message>
    <message>
        <source>Kettle</source>
        <translation>Wasserkocher</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Küche</translation>
    </message>
    <message>
        <source>Kite</source>
        <translation>Drachen</translation>
    </message>
    <message>
        <source>Knife</source>
        <translation>Messer</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Leiter</translation>
    </message>
    <message>
        <source>Lake</source>
        <translation>See</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Leder</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Zitrone</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Leuchtturm</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Landkarte</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>Marmor</translation>
    </message>
    <message>
        <source>Market</source>
        <translation>Markt</translation>
    </message>
    <message>
        <source>Mattress</source>
        <translation>Matratze</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>Affe</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Motorway</source>
        <translation>Autobahn</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Nail</source>
        <translation>Nagel</translation>
    </message>
    <message>
        <source>Necklace</source>
        <translation>Halskette</translation>
    </message>
    <message>
        <source>Needle</source>
        <translation>Nadel</translation>
    </message>
    <message>
        <source>Nest</source>
        <translation>Nest</translation>
    </message>
    <message>
        <source>Newspaper</source>
        <translation>Zeitung</translation>
    </message>
    <message>
        <source>Nurse</source>
        <translation>Krankenpfleger</translation>
    </message>
    <message>
        <source>Oak Tree</source>
        <translation>Eiche</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Oil</source>
        <translation>Öl</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Zwiebel</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Park</source>
        <translation>Park</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kugelschreiber</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>Pillow</source>
        <translation>Kopfkissen</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Rohr</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Plastik</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Police Officer</source>
        <translation>Polizist</translation>
    </message>
    <message>
        <source>Prison</source>
        <translation>Gefängnis</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Königin</translation>
    </message>
    <message>
        <source>Quilt</source>
        <translation>Steppdecke</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Kaninchen</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Railway Station</source>
        <translation>Bahnhof</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>River</source>
        <translation>Fluss</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Fels</translation>
    </message>
    <message>
        <source>Rope</source>
        <translation>Seil</translation>
    </message>
    <message>
        <source>Rubber</source>
        <translation>Gummi</translation>
    </message>
    <message>
        <source>Sailor</source>
        <translation>Matrose</translation>
    </message>
    <message>
        <source>Salt</source>
        <translation>Salz</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Schule</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Schere</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Schaf</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Muschel</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Schiff</translation>
    </message>
    <message>
        <source>Shoe</source>
        <translation>Schuh</translation>
    </message>
    <message>
        <source>Silk</source>
        <translation>Seide</translation>
    </message>
    <message>
        <source>Soap</source>
        <translation>Seife</translation>
    </message>
    <message>
        <source>Soldier</source>
        <translation>Soldat</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Spinne</translation>
    </message>
    <message>
        <source>Spoon</source>
        <translation>Löffel</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Briefmarke</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Sugar</source>
        <translation>Zucker</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Supermarket</source>
        <translation>Supermarkt</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Schaukel</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Teacher</source>
        <translation>Lehrer</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Tent</source>
        <translation>Zelt</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>Tiger</translation>
    </message>
    <message>
        <source>Toothbrush</source>
        <translation>Zahnbürste</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>Traktor</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <source>Tyre</source>
        <translation>Reifen</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>Regenschirm</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>Uniform</translation>
    </message>
    <message>
        <source>Vase</source>
        <translation>Vase</translation>
    </message>
    <message>
        <source>Village</source>
        <translation>Dorf</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Geige</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mauer</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Geldbörse</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Armbanduhr</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Draht</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Wool</source>
        <translation>Wolle</translation>
    </message>
    <message>
        <source>X-ray</source>
        <translation>Röntgenbild</translation>
    </message>
    <message>
        <source>Confusion</source>
        <translation>Wirrwarr</translation>
    </message>
    <message>
        <source>Random Words</source>
        <translation>Zufallswörter</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>This box holds up to %1 characters.</source>
        <translation>Dieses Feld fasst bis zu %1 Zeichen.</translation>
    </message>
    <message>
        <source>One paste can add up to %1 characters to this box.</source>
        <translation>Auf einmal kannst du bis zu %1 Zeichen in dieses Feld einfügen.</translation>
    </message>
    <message>
        <source>That text is too long to add here. %1 Nothing was added, and what the box held is still there.</source>
        <translation>Dieser Text ist zu lang zum Einfügen. %1 Es wurde nichts eingefügt, und der Inhalt des Felds ist unverändert.</translation>
    </message>
    <message>
        <source>Brightmill will keep your ideas in a new file: %1</source>
        <translation>Brightmill speichert deine Ideen in einer neuen Datei: %1</translation>
    </message>
    <message>
        <source>Your answers to this exercise are not in your ideas file yet. Close anyway?</source>
        <translation>Deine Antworten zu dieser Übung sind noch nicht in deiner Ideendatei. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Close the warning</source>
        <translation>Warnung schließen</translation>
    </message>
    <message>
        <source>The %1 window has the keyboard. Ctrl+W closes it and takes you back.</source>
        <translation>Das Fenster „%1“ hat die Tastatur. Strg+W schließt es und bringt dich zurück.</translation>
    </message>
</context>
<context>
    <name>workshop</name>
    <message>
        <source>The hardest part of creative writing is often knowing what to write and where to start. This workshop helps you to build, quickly, a pool of ideas for a screenplay: storylines, characters, their typical behaviours and actions, and dialogue. Step by step it leads you to a first draft, with words on paper, through exercises that are designed to unblock you and to draw out the tacit knowledge you already carry: the people you have met, the places you have seen and the conversations you have had.</source>
        <translation>Das Schwierigste am kreativen Schreiben ist oft, zu wissen, was man schreiben soll und wo man anfängt. Dieser Workshop hilft dir, schnell einen Vorrat an Ideen für ein Drehbuch aufzubauen: Handlungsstränge, Figuren, ihre typischen Verhaltensweisen und Handlungen sowie Dialoge. Schritt für Schritt führt er dich zu einem ersten Entwurf, schwarz auf weiß, und zwar mit Übungen, die Blockaden lösen und das stille Wissen hervorholen, das du schon in dir trägst: die Menschen, denen du begegnet bist, die Orte, die du gesehen, und die Gespräche, die du geführt hast.</translation>
    </message>
    <message>
        <source>The workshop follows the form of a screenplay, but it does not try to produce a technically perfect one. What you will have at the end is 90 pages (the length of a typical European screenplay) or 120 pages (the length of a typical American one) of raw, first-draft material, ready to be formatted and improved. When you come up against problems later on, the rest of Brightmill is there to help you solve them. Everything you write is added to your ideas file, so before you press &quot;Start&quot;, choose one in the main window with &quot;Choose a file to store ideas&quot;.</source>
        <translation>Der Workshop folgt der Form eines Drehbuchs, will aber kein technisch perfektes Drehbuch erzeugen. Am Ende hast du 90 Seiten (die Länge eines typischen europäischen Drehbuchs) oder 120 Seiten (die eines typischen amerikanischen) an rohem Material für einen ersten Entwurf, bereit zum Formatieren und Überarbeiten. Stößt du später auf Probleme, hilft dir der Rest von Brightmill, sie zu lösen. Alles, was du schreibst, kommt in deine Ideendatei; wähl also, bevor du „Start“ drückst, im Hauptfenster mit „Datei für Ideen wählen“ eine aus.</translation>
    </message>
    <message>
        <source>a) First you create a set of storylines, each with a setup, a conflict and a resolution. At the end you choose one of them to develop.</source>
        <translation>a) Zuerst entwickelst du eine Reihe von Handlungssträngen, jeweils mit Ausgangslage, Konflikt und Auflösung. Am Ende wählst du einen davon aus und baust ihn aus.</translation>
    </message>
    <message>
        <source>b) Next you create a set of characters, which you will later sort into main, major and secondary characters.</source>
        <translation>b) Dann entwickelst du eine Reihe von Figuren, die du später in Hauptfigur, wichtige Figuren und Nebenfiguren einteilst.</translation>
    </message>
    <message>
        <source>c) You give each character personality attributes.</source>
        <translation>c) Du gibst jeder Figur Charaktereigenschaften.</translation>
    </message>
    <message>
        <source>d) You write down typical actions or behaviour for each character.</source>
        <translation>d) Du schreibst für jede Figur typische Handlungen oder Verhaltensweisen auf.</translation>
    </message>
    <message>
        <source>e) You gather 150 ideas for dialogue, drawn from your own tacit knowledge.</source>
        <translation>e) Du sammelst 150 Ideen für Dialoge, geschöpft aus deinem eigenen stillen Wissen.</translation>
    </message>
    <message>
        <source>In all, 44 exercises build up this pool of ideas. The workshop then goes on with three more phases:</source>
        <translation>Insgesamt 44 Übungen bauen diesen Ideenvorrat auf. Danach geht der Workshop in drei weiteren Phasen weiter:</translation>
    </message>
    <message>
        <source>f) Storyboarding: you arrange your ideas around the storyline you have chosen, in a sequence of 90 or 120 pages.</source>
        <translation>f) Storyboard: Du ordnest deine Ideen um den gewählten Handlungsstrang herum an, in einer Abfolge von 90 oder 120 Seiten.</translation>
    </message>
    <message>
        <source>g) You extrapolate each idea and write.</source>
        <translation>g) Du spinnst jede Idee weiter und schreibst.</translation>
    </message>
    <message>
        <source>h) In a second stage you improve each section of the script (the setup, the conflict and the resolution), using these exercises or the other exercises in Brightmill.</source>
        <translation>h) In einer zweiten Phase verbesserst du jeden Teil des Drehbuchs (Ausgangslage, Konflikt und Auflösung), mit diesen Übungen oder den anderen Übungen in Brightmill.</translation>
    </message>
    <message>
        <source>For more about this process, visit %1.</source>
        <translation>Mehr über diesen Prozess erfährst du unter %1.</translation>
    </message>
    <message>
        <source>To get the most out of the workshop, we recommend that you study the principles of creativity and innovation. Our study, The Brightmill Guide to Creativity and Innovation, available at %1, discusses questions such as these:</source>
        <translation>Um das Beste aus dem Workshop herauszuholen, empfehlen wir dir, dich mit den Prinzipien von Kreativität und Innovation zu beschäftigen. Unsere Studie The Brightmill Guide to Creativity and Innovation, erhältlich unter %1, behandelt Fragen wie diese:</translation>
    </message>
    <message>
        <source>Choose five pictures of people from the People window (tick &quot;People&quot; at the foot of this window) or from a magazine or newspaper.</source>
        <translation>Wähl fünf Bilder von Menschen aus dem Fenster „Menschen“ (hak „Menschen“ unten in diesem Fenster an) oder aus einer Zeitschrift oder Zeitung.</translation>
    </message>
    <message>
        <source>Then, in the five boxes below, write a one-sentence story for each picture, with an obstacle and a happy ending.</source>
        <translation>Schreib dann in die fünf Felder unten zu jedem Bild eine Geschichte in einem Satz, mit einem Hindernis und einem Happy End.</translation>
    </message>
    <message>
        <source>For example: a girl fleeing a shadow finds the church shut, hides in its garden, and the priest defeats the shadow.</source>
        <translation>Zum Beispiel: Ein Mädchen flieht vor einem Schatten, die Kirche ist zu, es versteckt sich im Garten, und der Pfarrer besiegt den Schatten.</translation>
    </message>
    <message>
        <source>Do not worry yet about what kind of story it is (humour, drama or anything else): this exercise only gives you a starting point and a framework.</source>
        <translation>Kümmere dich noch nicht darum, was für eine Geschichte es wird (Komödie, Drama oder etwas anderes): Diese Übung gibt dir nur einen Ausgangspunkt und einen Rahmen.</translation>
    </message>
    <message>
        <source>Strictly speaking, a story needs a resolution rather than a happy ending: at the end of Casablanca Rick loses the woman he loves, yet the story is resolved and the ending satisfies.</source>
        <translation>Genau genommen braucht eine Geschichte eher eine Auflösung als ein Happy End: Am Ende von „Casablanca“ verliert Rick die Frau, die er liebt, und doch ist die Geschichte aufgelöst, und das Ende überzeugt.</translation>
    </message>
    <message>
        <source>This exercise produces radically different stories.</source>
        <translation>Diese Übung bringt völlig andere Geschichten hervor.</translation>
    </message>
    <message>
        <source>Choose ten pictures from the People window or from a magazine or newspaper, and make five pairs of them: pictures 1 and 2, 3 and 4, 5 and 6, 7 and 8, 9 and 10.</source>
        <translation>Wähl zehn Bilder aus dem Fenster „Menschen“ oder aus einer Zeitschrift oder Zeitung und bilde daraus fünf Paare: Bild 1 und 2, 3 und 4, 5 und 6, 7 und 8, 9 und 10.</translation>
    </message>
    <message>
        <source>Then type over the five stories in the boxes below (they are already in your ideas file) with a one-sentence story about each pair: the first picture of the pair is the opening scene and the second is the last scene.</source>
        <translation>Überschreib dann die fünf Geschichten in den Feldern unten (sie stehen schon in deiner Ideendatei) mit einer Geschichte in einem Satz zu jedem Paar: Das erste Bild des Paares ist die Anfangsszene, das zweite die Schlussszene.</translation>
    </message>
    <message>
        <source>For example, with the first two pictures in the top row of the People window: two men on camels set out to rescue a friend, and the man standing alone shows them the way.</source>
        <translation>Zum Beispiel mit den ersten beiden Bildern der oberen Reihe im Fenster „Menschen“: Zwei Männer auf Kamelen brechen auf, um einen Freund zu retten, und der Mann, der allein dasteht, zeigt ihnen den Weg.</translation>
    </message>
    <message>
        <source>Again, the point is to give you a starting framework, which you can shape later around your favourite story.</source>
        <translation>Auch hier geht es darum, dir einen Rahmen für den Anfang zu geben, den du später um deine Lieblingsgeschichte herum formen kannst.</translation>
    </message>
    <message>
        <source>Printing out the material you have generated so far will make the next step easier: press &quot;Open&quot; in the main window to open your ideas file, and print it or read it through from there. </source>
        <translation>Der nächste Schritt fällt leichter, wenn du das bisher erarbeitete Material ausdruckst: Drück im Hauptfenster „Öffnen“, um deine Ideendatei zu öffnen, und druck sie von dort aus oder lies sie dort durch. </translation>
    </message>
    <message>
        <source>Now choose your favourite storyline and your main character, and organise your characters, actions and dialogue into a story with a beginning, a middle and an end. Do not skip this step: it is where your ideas become a screenplay.</source>
        <translation>Wähl jetzt deinen liebsten Handlungsstrang und deine Hauptfigur und ordne deine Figuren, Handlungen und Dialoge zu einer Geschichte mit Anfang, Mitte und Ende. Überspring diesen Schritt nicht: Hier wird aus deinen Ideen ein Drehbuch.</translation>
    </message>
    <message>
        <source>In the structure below, write a keyword sentence for each page: use 90 lines for a European script of 90 pages, or all 120 lines for an American script of 120 pages.</source>
        <translation>Schreib in der Struktur unten zu jeder Seite einen Satz in Stichworten: Nutze 90 Zeilen für ein europäisches Drehbuch mit 90 Seiten oder alle 120 Zeilen für ein amerikanisches mit 120 Seiten.</translation>
    </message>
    <message>
        <source>It may help to write your ideas on cards and move them around until the order feels right. When you are satisfied with your storyboard, go on to the next exercises.</source>
        <translation>Es kann helfen, deine Ideen auf Karten zu schreiben und sie hin und her zu schieben, bis die Reihenfolge stimmt. Wenn du mit deinem Storyboard zufrieden bist, mach mit den nächsten Übungen weiter.</translation>
    </message>
    <message>
        <source>This first series of exercises asks you to look at pictures of people, come up with short ideas for stories about them, give the people personality characteristics and write down their typical behaviours.<byte value="xd"/>
<byte value="xd"/>
The People pop-up window (tick &quot;People&quot; at the foot of this window), or a newspaper or magazine you have at hand, gives you quick stimuli. Go with the first ideas that come to mind: they work better than thinking for a long time about each image and character.</source>
        <translation>In dieser ersten Reihe von Übungen schaust du dir Bilder von Menschen an, entwickelst kurze Ideen für Geschichten über sie, gibst den Menschen Charaktereigenschaften und schreibst ihr typisches Verhalten auf.<byte value="xd"/>
<byte value="xd"/>
Das Fenster „Menschen“ (hak „Menschen“ unten in diesem Fenster an) oder eine Zeitung oder Zeitschrift, die du zur Hand hast, liefert dir schnelle Anregungen. Nimm die ersten Ideen, die dir einfallen: Das bringt mehr, als lange über jedes Bild und jede Figur nachzudenken.</translation>
    </message>
    <message>
        <source>The next series of exercises asks you to put yourself in common situations and environments, and to recall briefly the interesting conversations you have had there and the thoughts you had at the time. If you have never been in a situation, imagine one.<byte value="xd"/>
<byte value="xd"/>
The aim is to recall streams of dialogue that appealed to you, so that you can give them to your characters. This brings your scenes alive and overcomes one of the major blocks in writing: not knowing what your characters would say.</source>
        <translation>In der nächsten Reihe von Übungen versetzt du dich in alltägliche Situationen und Umgebungen und rufst dir kurz die interessanten Gespräche ins Gedächtnis, die du dort geführt hast, und was du dabei gedacht hast. Warst du nie in einer dieser Situationen, stell sie dir vor.<byte value="xd"/>
<byte value="xd"/>
Ziel ist, dir Dialogfetzen ins Gedächtnis zu rufen, die dich angesprochen haben, damit du sie deinen Figuren in den Mund legen kannst. Das macht deine Szenen lebendig und überwindet eine der großen Schreibblockaden: nicht zu wissen, was deine Figuren sagen würden.</translation>
    </message>
    <message>
        <source>Choose a picture for the first name of step 3: tick &quot;People&quot; below, or use a magazine or newspaper. </source>
        <translation>Wähl ein Bild zum ersten Namen aus Schritt 3: Hak „Menschen“ an oder nimm Zeitung oder Zeitschrift. </translation>
    </message>
    <message>
        <source>Choose a picture for the next name of step 3: tick &quot;People&quot; below, or use a magazine or newspaper. </source>
        <translation>Wähl ein Bild zum nächsten Namen aus Schritt 3: Hak „Menschen“ an oder nimm Zeitung oder Zeitschrift. </translation>
    </message>
    <message>
        <source>Staying with the same character, write five typical actions or behaviours of this person.</source>
        <translation>Bleib bei derselben Figur und notiere fünf typische Handlungen oder Verhaltensweisen von ihr.</translation>
    </message>
    <message>
        <source>Write down five personality characteristics of this person (this is character 1).</source>
        <translation>Notiere fünf Charaktereigenschaften dieser Person (das ist Figur 1).</translation>
    </message>
    <message>
        <source>Write down five personality characteristics of this person (this is character 2).</source>
        <translation>Notiere fünf Charaktereigenschaften dieser Person (das ist Figur 2).</translation>
    </message>
    <message>
        <source>Write down five personality characteristics of this person (this is character 3).</source>
        <translation>Notiere fünf Charaktereigenschaften dieser Person (das ist Figur 3).</translation>
    </message>
    <message>
        <source>Write down five personality characteristics of this person (this is character 4).</source>
        <translation>Notiere fünf Charaktereigenschaften dieser Person (das ist Figur 4).</translation>
    </message>
    <message>
        <source>Write down five personality characteristics of this person (this is character 5).</source>
        <translation>Notiere fünf Charaktereigenschaften dieser Person (das ist Figur 5).</translation>
    </message>
    <message>
        <source>In the boxes below, write a few words representing five interesting conversations you have had </source>
        <translation>Notiere in den Feldern unten in Stichworten fünf interessante, selbst erlebte Gespräche </translation>
    </message>
    <message>
        <source>In the boxes below, write a few words representing five interesting conversations or arguments </source>
        <translation>Notiere in den Feldern unten in Stichworten fünf interessante Gespräche oder Streitereien, </translation>
    </message>
    <message>
        <source>In the boxes below, write a few words representing five conversations you can </source>
        <translation>Notiere in den Feldern unten in Stichworten fünf Gespräche, die du dir </translation>
    </message>
    <message>
        <source>In the boxes below, write a few words representing five conversations you have had </source>
        <translation>Notiere in den Feldern unten in Stichworten fünf selbst erlebte Gespräche, </translation>
    </message>
    <message>
        <source>In the boxes below, write a few words representing five interesting (or not) conversations you have had </source>
        <translation>Notiere in den Feldern unten in Stichworten fünf selbst erlebte Gespräche – interessant oder nicht – </translation>
    </message>
    <message>
        <source>In the People window (tick &quot;People&quot; below), look at the two men riding camels at its top left. </source>
        <translation>Sieh dir im Fenster „Menschen“ (hak unten „Menschen“ an) die zwei Männer auf Kamelen oben links an. </translation>
    </message>
    <message>
        <source>List five events that could force your main character to </source>
        <translation>Nenne fünf Ereignisse, die deine Hauptfigur zwingen könnten, </translation>
    </message>
    <message>
        <source>Write down the names of three PRIMARY characters and two SECONDARY characters.</source>
        <translation>Schreib die Namen von drei HAUPTFIGUREN und zwei NEBENFIGUREN auf.</translation>
    </message>
    <message>
        <source> Primary (main and major) in boxes 1 to 3. Casting famous actors you like helps you and readers see them.</source>
        <translation> Feld 1–3: Hauptfigur und wichtige Figuren. Mit Lieblingsstars besetzt, stehen sie dir und Lesern vor Augen.</translation>
    </message>
    <message>
        <source>in a bar or on a social occasion.</source>
        <translation>in einer Bar oder auf einer Feier.</translation>
    </message>
    <message>
        <source>while playing your favourite sport.</source>
        <translation>bei deinem Lieblingssport.</translation>
    </message>
    <message>
        <source>with a lover, or about the lack of one.</source>
        <translation>mit deiner Liebe – oder über ihr Fehlen.</translation>
    </message>
    <message>
        <source>you have had with members of your family.</source>
        <translation>die du mit Familienmitgliedern hattest.</translation>
    </message>
    <message>
        <source>you have had with people who attacked, bullied or beat you; if it is painful, skip it or keep it light.</source>
        <translation>die du mit Leuten hattest, die dich angriffen, mobbten oder schlugen; tut es weh, lass es oder streif es nur.</translation>
    </message>
    <message>
        <source>about topics you are passionate about.</source>
        <translation>über Themen, für die du brennst.</translation>
    </message>
    <message>
        <source>about topics that greatly annoy you.</source>
        <translation>über Themen, die dich richtig ärgern.</translation>
    </message>
    <message>
        <source>with yourself in front of the mirror in the morning.</source>
        <translation>mit dir selbst, morgens vor dem Spiegel.</translation>
    </message>
    <message>
        <source>with a lover before making love; skip it if you prefer.</source>
        <translation>mit deiner Liebe vor dem Sex; lass es aus, wenn du möchtest.</translation>
    </message>
    <message>
        <source>with a stranger on holiday.</source>
        <translation>mit Unbekannten im Urlaub.</translation>
    </message>
    <message>
        <source>with your boss or your work colleagues, or ones you wish you had had.</source>
        <translation>mit Chef oder Kollegen – oder solche, die du gern geführt hättest.</translation>
    </message>
    <message>
        <source>or imagined with an attractive stranger you saw in town.</source>
        <translation>oder erträumte mit jemand Attraktivem, der dir in der Stadt auffiel.</translation>
    </message>
    <message>
        <source>imagine having with someone who hurts your family; if it is painful, skip it or keep it light.</source>
        <translation>mit jemandem vorstellen kannst, der deiner Familie wehtut; ist es schmerzlich, lass es oder streif es nur.</translation>
    </message>
    <message>
        <source>when advising someone about something you are really good at.</source>
        <translation>in denen du jemanden zu etwas beraten hast, das du richtig gut kannst.</translation>
    </message>
    <message>
        <source>in the gym.</source>
        <translation>im Fitnessstudio.</translation>
    </message>
    <message>
        <source>while walking on the beach.</source>
        <translation>beim Strandspaziergang.</translation>
    </message>
    <message>
        <source>about religion and ethics.</source>
        <translation>über Religion und Ethik.</translation>
    </message>
    <message>
        <source>about current affairs.</source>
        <translation>über das Tagesgeschehen.</translation>
    </message>
    <message>
        <source>with a bartender.</source>
        <translation>mit dem Barkeeper.</translation>
    </message>
    <message>
        <source>about gender, equality and relationships.</source>
        <translation>über Geschlechter, Gleichberechtigung und Beziehungen.</translation>
    </message>
    <message>
        <source>with a child in the street.</source>
        <translation>mit einem Kind auf der Straße.</translation>
    </message>
    <message>
        <source>with the young child of a friend or relative.</source>
        <translation>mit dem kleinen Kind von Freunden oder Verwandten.</translation>
    </message>
    <message>
        <source>with your hairdresser.</source>
        <translation>beim Friseur.</translation>
    </message>
    <message>
        <source>with a famous person, or ones you wish you had had.</source>
        <translation>mit einer Berühmtheit – oder solche, die du gern geführt hättest.</translation>
    </message>
    <message>
        <source>with a platonic friend.</source>
        <translation>mit platonischen Freunden.</translation>
    </message>
    <message>
        <source>with a person of the same gender, about sex; skip it if you prefer.</source>
        <translation>mit jemandem gleichen Geschlechts über Sex; lass es aus, wenn du möchtest.</translation>
    </message>
    <message>
        <source>with a person of another gender, about sex; skip it if you prefer.</source>
        <translation>mit jemandem anderen Geschlechts über Sex; lass es aus, wenn du möchtest.</translation>
    </message>
    <message>
        <source>while walking somewhere in nature.</source>
        <translation>bei einem Spaziergang in der Natur.</translation>
    </message>
    <message>
        <source>in the place where you usually meet a lot of people.</source>
        <translation>dort, wo du meist viele Menschen triffst.</translation>
    </message>
    <message>
        <source>in a place, situation or environment where you feel unusually calm.</source>
        <translation>an einem Ort, in einer Lage oder Umgebung, wo du ungewöhnlich ruhig bist.</translation>
    </message>
    <message>
        <source>at the best party you have ever been to.</source>
        <translation>auf der besten Party, auf der du je warst.</translation>
    </message>
    <message>
        <source>A most CRITICAL step...</source>
        <translation>Ein ZENTRALER Schritt …</translation>
    </message>
    <message>
        <source>Storyboard done, now the plot: name five moments that dramatically changed the direction of your life. </source>
        <translation>Storyboard fertig, nun zum Plot: Nenne fünf Momente, die deinem Leben eine dramatische Wende gaben. </translation>
    </message>
    <message>
        <source>Choose ones you are happy to write about, and relate each of them to your main character.</source>
        <translation>Nimm solche, über die du schreiben magst, und übertrag jeden davon auf deine Hauptfigur.</translation>
    </message>
    <message>
        <source>Name five arguments or points of view that were put to you in your life </source>
        <translation>Nenne fünf Argumente oder Sichtweisen, die dir im Leben begegnet sind </translation>
    </message>
    <message>
        <source>that fundamentally changed your attitudes and beliefs. Relate them to your main character.</source>
        <translation>und deine Haltung und Überzeugungen grundlegend verändert haben. Übertrag sie auf deine Hauptfigur.</translation>
    </message>
    <message>
        <source>List five incidents that could dramatically affect your main character.</source>
        <translation>Nenne fünf Vorfälle, die deine Hauptfigur dramatisch treffen könnten.</translation>
    </message>
    <message>
        <source>List five incidents that could trigger your main character to act. </source>
        <translation>Nenne fünf Vorfälle, die deine Hauptfigur zum Handeln bringen könnten. </translation>
    </message>
    <message>
        <source>What would motivate him or her to act?</source>
        <translation>Was würde sie antreiben?</translation>
    </message>
    <message>
        <source>List five ideas that would let you introduce obstacles </source>
        <translation>Nenne fünf Ideen für Hindernisse, </translation>
    </message>
    <message>
        <source>that stand between your main character and what he or she needs most.</source>
        <translation>die zwischen deiner Hauptfigur und dem stehen, was sie am meisten braucht.</translation>
    </message>
    <message>
        <source>What could your main character do, or what could happen to him or her, to </source>
        <translation>Was könnte deine Hauptfigur tun oder was könnte ihr zustoßen, um </translation>
    </message>
    <message>
        <source>push the action forward?</source>
        <translation>die Handlung voranzutreiben?</translation>
    </message>
    <message>
        <source>In the People window (tick &quot;People&quot; below), look at the elderly couple in its bottom-left corner. </source>
        <translation>Sieh dir im Fenster „Menschen“ (hak unten „Menschen“ an) das ältere Paar links unten in der Ecke an. </translation>
    </message>
    <message>
        <source>List five dramatic events that could have turned them from friends into lovers.</source>
        <translation>Nenne fünf dramatische Ereignisse, die Freunde zum Liebespaar gemacht haben könnten.</translation>
    </message>
    <message>
        <source>List five dramatic events that could have made them set out on a long journey.</source>
        <translation>Nenne fünf dramatische Ereignisse, die sie auf große Reise geschickt haben könnten.</translation>
    </message>
    <message>
        <source>List five events that could force one of the men to change.</source>
        <translation>Nenne fünf Ereignisse, die einen der Männer zum Wandel zwingen.</translation>
    </message>
    <message>
        <source>change his or her point of view.</source>
        <translation>ihre Sichtweise zu ändern.</translation>
    </message>
    <message>
        <source>change his or her attitude.</source>
        <translation>ihre Einstellung zu ändern.</translation>
    </message>
    <message>
        <source>List five events that could force your main character to change, and say into what. </source>
        <translation>Nenne fünf Ereignisse, die deine Hauptfigur zum Wandel zwingen, und sag, was aus ihr wird. </translation>
    </message>
    <message>
        <source>Think of how Michael Corleone (Al Pacino) is forced to change in The Godfather.</source>
        <translation>Denk daran, wie sich Michael Corleone (Al Pacino) in „Der Pate“ ändern muss.</translation>
    </message>
</context>
</TS>
