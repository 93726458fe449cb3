<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Desktop</name>
    <message>
        <source>Ambivolta</source>
        <translation>Ambivolta</translation>
    </message>
    <message>
        <source>Generatori di tensione in parallelo</source>
        <translation>Parallel Voltage Generators</translation>
    </message>
    <message>
        <source>Due generatori reali di tensione in parallelo su un carico, risolti con il teorema di Thévenin</source>
        <translation>Two real voltage generators in parallel on a load, solved with Thévenin&apos;s theorem</translation>
    </message>
    <message>
        <source>circuito;Thévenin;generatore;tensione;corrente;resistenza;parallelo;</source>
        <translation>circuit;Thévenin;generator;voltage;current;resistor;parallel;</translation>
    </message>
    <message>
        <source>Finestra grande</source>
        <translation>Large window</translation>
    </message>
    <message>
        <source>Due generatori reali di tensione in parallelo su un carico</source>
        <translation>Two real voltage generators in parallel on a load</translation>
    </message>
    <message>
        <source>Ambivolta è un sussidio didattico per i circuiti in corrente continua. La sua finestra disegna due generatori reali di tensione, ciascuno una forza elettromotrice (E1, E2) dietro una resistenza interna (R1, R2), collegati in parallelo su un resistore di carico R3.</source>
        <translation>Ambivolta is a teaching aid for direct-current circuits. Its window draws two real voltage generators, each an electromotive force (E1, E2) behind an internal resistance (R1, R2), connected in parallel and feeding a load resistor R3.</translation>
    </message>
    <message>
        <source>Si cambiano i cinque parametri con i pulsanti “+” e “-” accanto alle loro caselle, oppure scrivendo un numero intero e premendo Invio, e si leggono la tensione sul carico (E3) e le tre correnti di ramo (I1, I2, I3), arrotondate ai centesimi. Un pulsante mostra i sette passi della soluzione con il teorema di Thévenin.</source>
        <translation>Change the five parameters with the “+” and “-” buttons beside their boxes, or type a whole number and press Enter, and read the voltage across the load (E3) and the three branch currents (I1, I2, I3), rounded to hundredths. A button shows the seven steps of the solution by Thévenin’s theorem.</translation>
    </message>
    <message>
        <source>Prepara una verifica</source>
        <translation>Prepare a test</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Due generatori reali in parallelo su un carico</source>
        <translation>Two real generators in parallel on a load</translation>
    </message>
    <message>
        <source>    &apos;si sostituisce il circuito dei due Ambivolta con il bipolo equivalente<byte value="xd"/>
    &apos;di cui si calcola la tensione e la resistenza equivalente<byte value="xd"/>
    <byte value="xd"/>
    &apos;la corrente nella maglia dei due generatori é<byte value="xd"/>
    Ie = (E1 - E2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;la tensione sul dipolo equivalente é<byte value="xd"/>
    Ve = E1 - R1 * Ie<byte value="xd"/>
    <byte value="xd"/>
    &apos;la resistenza del dipolo equivalente cortocircuitando i generatori é<byte value="xd"/>
    Re = (R1 * R2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;si riattacco il carico R3 e si calcola:<byte value="xd"/>
    &apos;la corrente I3<byte value="xd"/>
    I3 = Ve / (Re + R3)<byte value="xd"/>
    <byte value="xd"/>
    &apos;la tensione sul carico E3<byte value="xd"/>
    E3 = R3 * I3<byte value="xd"/>
    <byte value="xd"/>
    &apos;le correnti I1 e I2<byte value="xd"/>
    I1 = (E1 - E3) / R1<byte value="xd"/>
    I2 = (E2 - E3) / R2<byte value="xd"/>
</source>
        <translation>    &apos;the two generators are replaced by the equivalent two-terminal<byte value="xd"/>
    &apos;network; we compute its voltage and its resistance<byte value="xd"/>
    <byte value="xd"/>
    &apos;the current in the loop of the two generators is<byte value="xd"/>
    Ie = (E1 - E2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;the voltage of the equivalent two-terminal network is<byte value="xd"/>
    Ve = E1 - R1 * Ie<byte value="xd"/>
    <byte value="xd"/>
    &apos;the resistance of the equivalent network, generators shorted, is<byte value="xd"/>
    Re = (R1 * R2) / (R1 + R2)<byte value="xd"/>
    <byte value="xd"/>
    &apos;the load R3 is connected again, and we compute:<byte value="xd"/>
    &apos;the current I3<byte value="xd"/>
    I3 = Ve / (Re + R3)<byte value="xd"/>
    <byte value="xd"/>
    &apos;the voltage across the load E3<byte value="xd"/>
    E3 = R3 * I3<byte value="xd"/>
    <byte value="xd"/>
    &apos;the currents I1 and I2<byte value="xd"/>
    I1 = (E1 - E3) / R1<byte value="xd"/>
    I2 = (E2 - E3) / R2<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Forza elettromotrice E1 del primo generatore reale: la casella E1 e i tasti per aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto.</source>
        <translation>Electromotive force E1 of the first real generator: the box E1 and the buttons that raise and lower it by %p. The + sign marks the positive terminal, towards the top wire.</translation>
    </message>
    <message>
        <source>Forza elettromotrice E2 del secondo generatore reale: la casella E2 e i tasti per aumentarla e diminuirla di %p. Il segno + segna il morsetto positivo, verso il filo in alto.</source>
        <translation>Electromotive force E2 of the second real generator: the box E2 and the buttons that raise and lower it by %p. The + sign marks the positive terminal, towards the top wire.</translation>
    </message>
    <message>
        <source>Generatore 1</source>
        <translation>Generator 1</translation>
    </message>
    <message>
        <source>Aggiunge %p a E1</source>
        <translation>Adds %p to E1</translation>
    </message>
    <message>
        <source>Toglie %p a E1</source>
        <translation>Takes %p from E1</translation>
    </message>
    <message>
        <source>Resistenza interna R1</source>
        <translation>Internal resistance R1</translation>
    </message>
    <message>
        <source>Resistenza interna del primo generatore, in serie con E1: la casella R1 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Internal resistance of the first generator, in series with E1: the box R1 and the buttons that raise and lower it by %p; it does not go below %f.</translation>
    </message>
    <message>
        <source>Aggiunge %p a R1</source>
        <translation>Adds %p to R1</translation>
    </message>
    <message>
        <source>Toglie %p a R1; non scende sotto %f</source>
        <translation>Takes %p from R1; does not go below %f</translation>
    </message>
    <message>
        <source>Corrente I1</source>
        <translation>Current I1</translation>
    </message>
    <message>
        <source>Corrente del ramo del primo generatore, positiva nel verso della freccia: verso l&apos;alto, dal generatore al filo in alto.</source>
        <translation>Current in the branch of the first generator, positive in the direction of the arrow: upwards, from the generator to the top wire.</translation>
    </message>
    <message>
        <source>Generatore 2</source>
        <translation>Generator 2</translation>
    </message>
    <message>
        <source>Aggiunge %p a E2</source>
        <translation>Adds %p to E2</translation>
    </message>
    <message>
        <source>Toglie %p a E2</source>
        <translation>Takes %p from E2</translation>
    </message>
    <message>
        <source>Resistenza interna R2</source>
        <translation>Internal resistance R2</translation>
    </message>
    <message>
        <source>Resistenza interna del secondo generatore, in serie con E2: la casella R2 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Internal resistance of the second generator, in series with E2: the box R2 and the buttons that raise and lower it by %p; it does not go below %f.</translation>
    </message>
    <message>
        <source>Aggiunge %p a R2</source>
        <translation>Adds %p to R2</translation>
    </message>
    <message>
        <source>Toglie %p a R2; non scende sotto %f</source>
        <translation>Takes %p from R2; does not go below %f</translation>
    </message>
    <message>
        <source>Corrente I2</source>
        <translation>Current I2</translation>
    </message>
    <message>
        <source>Corrente del ramo del secondo generatore, positiva nel verso della freccia: verso l&apos;alto, dal generatore al filo in alto.</source>
        <translation>Current in the branch of the second generator, positive in the direction of the arrow: upwards, from the generator to the top wire.</translation>
    </message>
    <message>
        <source>Carico R3</source>
        <translation>Load R3</translation>
    </message>
    <message>
        <source>Resistenza del carico, alimentato dai due generatori in parallelo: la casella R3 e i tasti per aumentarla e diminuirla di %p; non scende sotto %f.</source>
        <translation>Resistance of the load, fed by the two generators in parallel: the box R3 and the buttons that raise and lower it by %p; it does not go below %f.</translation>
    </message>
    <message>
        <source>Aggiunge %p a R3</source>
        <translation>Adds %p to R3</translation>
    </message>
    <message>
        <source>Toglie %p a R3; non scende sotto %f</source>
        <translation>Takes %p from R3; does not go below %f</translation>
    </message>
    <message>
        <source>Corrente I3</source>
        <translation>Current I3</translation>
    </message>
    <message>
        <source>Corrente nel carico, positiva nel verso della freccia: verso il basso, dal filo in alto attraverso il carico; uguale alla somma di I1 e I2.</source>
        <translation>Current in the load, positive in the direction of the arrow: downwards, from the top wire through the load; equal to the sum of I1 and I2.</translation>
    </message>
    <message>
        <source>Tensione sul carico E3</source>
        <translation>Load voltage E3</translation>
    </message>
    <message>
        <source>Tensione ai capi del carico: il filo in alto rispetto al filo in basso. Il segno + segna il lato positivo, in alto.</source>
        <translation>Voltage across the load: the top wire with respect to the bottom wire. The + sign marks the positive side, at the top.</translation>
    </message>
    <message>
        <source>Uando Thévenin in sette passaggi</source>
        <translation>Using Thévenin in seven steps</translation>
    </message>
    <message>
        <source>Mostra o nasconde i sette passaggi del calcolo</source>
        <translation>Shows or hides the seven steps of the calculation</translation>
    </message>
    <message>
        <source>Sette passaggi di Thévenin</source>
        <translation>Thévenin&apos;s seven steps</translation>
    </message>
    <message>
        <source>Il metodo di calcolo, passo per passo</source>
        <translation>The method of calculation, step by step</translation>
    </message>
    <message>
        <source>Valore: %1. %2</source>
        <translation>Value: %1. %2</translation>
    </message>
    <message>
        <source>+ E1, aumenta di %p</source>
        <translation>+ E1, increase by %p</translation>
    </message>
    <message>
        <source>- E1, diminuisci di %p</source>
        <translation>- E1, decrease by %p</translation>
    </message>
    <message>
        <source>+ R1, aumenta di %p</source>
        <translation>+ R1, increase by %p</translation>
    </message>
    <message>
        <source>- R1, diminuisci di %p</source>
        <translation>- R1, decrease by %p</translation>
    </message>
    <message>
        <source>+ E2, aumenta di %p</source>
        <translation>+ E2, increase by %p</translation>
    </message>
    <message>
        <source>- E2, diminuisci di %p</source>
        <translation>- E2, decrease by %p</translation>
    </message>
    <message>
        <source>+ R2, aumenta di %p</source>
        <translation>+ R2, increase by %p</translation>
    </message>
    <message>
        <source>- R2, diminuisci di %p</source>
        <translation>- R2, decrease by %p</translation>
    </message>
    <message>
        <source>+ R3, aumenta di %p</source>
        <translation>+ R3, increase by %p</translation>
    </message>
    <message>
        <source>- R3, diminuisci di %p</source>
        <translation>- R3, decrease by %p</translation>
    </message>
</context>
<context>
    <name>Moodle</name>
    <message>
        <source>Nessuna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Il file %1 non finisce in .pdf (i fogli e le soluzioni) né in .xml (Moodle XML).</source>
        <translation>The file %1 ends neither in .pdf (the sheets and the key) nor in .xml (Moodle XML).</translation>
    </message>
    <message>
        <source>Esporta per Moodle…</source>
        <translation>Export for Moodle…</translation>
    </message>
    <message>
        <source>Scrive la verifica in un file Moodle XML: una domanda Cloze per fila</source>
        <translation>Writes the test to a Moodle XML file: one Cloze question per variant</translation>
    </message>
    <message>
        <source>Esporta per Moodle</source>
        <translation>Export for Moodle</translation>
    </message>
    <message>
        <source>File Moodle XML (*.xml)</source>
        <translation>Moodle XML files (*.xml)</translation>
    </message>
</context>
<context>
    <name>Pagina</name>
    <message>
        <source>Ambivolta non si avvia: %1</source>
        <translation>Ambivolta does not start: %1</translation>
    </message>
    <message>
        <source>Ambivolta ha bisogno di JavaScript.</source>
        <translation>Ambivolta needs JavaScript.</translation>
    </message>
</context>
<context>
    <name>Spiegazione</name>
    <message>
        <source>non definito</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>infinito</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>forza elettromotrice del generatore 1</source>
        <translation>electromotive force of generator 1</translation>
    </message>
    <message>
        <source>forza elettromotrice del generatore 2</source>
        <translation>electromotive force of generator 2</translation>
    </message>
    <message>
        <source>tensione sul carico</source>
        <translation>voltage across the load</translation>
    </message>
    <message>
        <source>resistenza interna del generatore 1</source>
        <translation>internal resistance of generator 1</translation>
    </message>
    <message>
        <source>resistenza interna del generatore 2</source>
        <translation>internal resistance of generator 2</translation>
    </message>
    <message>
        <source>resistenza del carico</source>
        <translation>resistance of the load</translation>
    </message>
    <message>
        <source>corrente del ramo del generatore 1</source>
        <translation>current in the branch of generator 1</translation>
    </message>
    <message>
        <source>corrente del ramo del generatore 2</source>
        <translation>current in the branch of generator 2</translation>
    </message>
    <message>
        <source>corrente nel carico</source>
        <translation>current in the load</translation>
    </message>
    <message>
        <source>Valore non arrotondato: %1</source>
        <translation>Unrounded value: %1</translation>
    </message>
    <message>
        <source>Il valore è oltre ciò che la casella può mostrare (da %1 a %2): la casella mostra &quot;%3&quot;.</source>
        <translation>The value lies beyond what the box can show (from %1 to %2): the box shows &quot;%3&quot;.</translation>
    </message>
</context>
</TS>
